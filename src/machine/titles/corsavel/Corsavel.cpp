/*
 * Runs a bonus round in two stages: the player picks an island, which moves the clip to that
 * island's frame and builds the chest fields, and then opens chests there. startPick remembers the
 * chest, and answerArrived either lets a treasure rise from it first or reveals at once.
 * removeWinImage ends the rise wherever it stands, so the ticker and the picture go together.
 */
#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/Package.h"
#include "machine/titles/common/Treasure.h"

#include <array>

namespace spincup::titles {
namespace {

struct Island {
    const char* button;
    /// The frame with its chests, and what their names end in.
    int frame;
    const char* clickFieldAppend;
};

constexpr std::array ISLANDS{Island{"islandOne", 95, ""}, Island{"islandTwo", 96, "sand"},
                             Island{"islandThree", 97, "ice"}};

/// The player chooses an island and opens chests on it. A treasure rises from a chest before its value shows.
class CorsavelBonusGame : public BonusGame {
public:
    explicit CorsavelBonusGame(ClipArt art) : BonusGame(std::move(art))
    {
        settings.fieldCount = 9;
        settings.winClipClass = package_ + ".BonuswinMC";
        settings.removeFieldsWhenClicked = false;
        settings.endgameMillis = 2000ms;
    }

private:
    /// From a chest's origin to where its treasure appears.
    static constexpr QPointF CHEST_MOUTH{-60, 50};
    static constexpr int RISE_FRAMES = 20;

    void initPlayField() override
    {
        if (fieldsInitialized())
            return;
        gotoAndStop("gameFrame");
        for (const Island& island : ISLANDS) {
            // The callback may keep a reference to the island because ISLANDS lasts as long as the
            // program.
            if (auto* button = child<McButton>(island.button))
                button->init(nullptr, [this, &island](McButton&) { chooseIsland(island); });
        }
    }

    void chooseIsland(const Island& island)
    {
        if (fieldsInitialized())
            return;
        // The frame and the name suffix must be set before buildFields, since the chests are
        // children looked up by suffixed name: on islandTwo, index 4 is "clickField4sand" in frame
        // 96.
        gotoAndStop(island.frame);
        clickFieldAppend_ = island.clickFieldAppend;
        slotSound().play("bonusStart");
        buildFields();
        // A restored game shows which chests are open already, or a pick could be wasted on one.
        if (lastAnswer())
            showValues(*lastAnswer());
    }

    McButton* getBonusButtonObject(int index) override
    {
        return child<McButton>(concat("clickField", index, clickFieldAppend_));
    }

    void startPick(int fieldId) override { lastButtonClicked_ = getBonusButtonObject(fieldId); }

    void answerArrived(const SlotBonusClickResultVO& result) override
    {
        slotSound().play("bonusHit");
        removeWinImage();
        // A zero win has no treasure to show, and without a remembered chest there is no place for
        // one to rise from.
        if (lastButtonClicked_ && !isZeroWin(result))
            addWinImage(result);
        else
            reveal(result);
    }

    void addWinImage(const SlotBonusClickResultVO& result)
    {
        const QPointF mouth = lastButtonClicked_->position() + CHEST_MOUTH;
        winImage_ = addChild(randomTreasure(*this, package_, {"diamond", "gold", "pearl"}, mouth));
        animCount_ = RISE_FRAMES;
        riseTicker_.start([this, result] { animateWin(result); });
    }

    void animateWin(const SlotBonusClickResultVO& result)
    {
        // Moves up one unit a tick, so the twentieth tick shows the values with the treasure 20
        // units above where it started.
        winImage_->setY(winImage_->y() - 1);
        if (--animCount_ > 0)
            return;
        // The result belongs to the ticker's callback, so it is used before removeWinImage stops
        // the ticker.
        reveal(result);
        removeWinImage();
    }

    void removeWinImage()
    {
        riseTicker_.stop();
        if (winImage_)
            removeChild(std::exchange(winImage_, nullptr));
    }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        showValues(result);
        continueGame(result);
    }

    void clearPlayField() override
    {
        // The rise ends before the base clears the field, so that no later tick reveals into a
        // cleared game.
        removeWinImage();
        lastButtonClicked_ = nullptr;
        BonusGame::clearPlayField();
    }

    const QString package_ = packageOf("r5corsavel");
    QString clickFieldAppend_;
    QPointer<McButton> lastButtonClicked_;
    Bitmap* winImage_ = nullptr;
    FrameTicker riseTicker_;
    int animCount_ = 0;
};

} // namespace

Title corsavel()
{
    return makeTitle(FiveReelTitle{
        .name = "corsavel",
        .logName = "Corsavel II",
        .strip = {"flag", "ship", "parrot", "swords", "map", "compass", "spyglass", "anchor", "bomb", "crab",
                  "scatter", "bonus", "wc"},
        .classes = {{"bonusgame", clipClass<CorsavelBonusGame>},
                    {"CorsavelMcButton", clipClass<PressButton>}},
    });
}

} // namespace spincup::titles
