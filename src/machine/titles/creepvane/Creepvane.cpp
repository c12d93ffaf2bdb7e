/*
 * Lets the player press several of nine figures without waiting for answers, and sways a figure
 * while the pointer is over it. The button class runs the sway from its own ticker, and the field
 * class places the value. The game class shuts the figures off once the picks are used up or the
 * field is cleared, which also stops their sway.
 */
#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "platform/runtime/Logging.h"

#include <array>

namespace spincup::titles {
namespace {

/// A figure that sways under the pointer, and plays from its second frame when it is pressed.
class McButtonCreepvane : public PressButton {
public:
    using PressButton::PressButton;

    void deactivate() override
    {
        PressButton::deactivate();
        // A figure may be deactivated while the pointer is still on it, so the sway cannot wait
        // for the pointer to leave.
        sway_.stop();
    }

private:
    static constexpr std::array SWAY_DEGREES{0, 3, 5, 6, 5, 3, 0, -3, -5, -6, -5, -3};

    void handleMouseOver() override
    {
        if (isActive())
            sway_.start([this] { swayOn(); });
    }
    void handleMouseOut() override { sway_.stop(); }
    void showFired() override { gotoAndPlay(2); }

    void swayOn()
    {
        // Steps through the twelve angles and wraps from index 11 to 0. The index moves before it
        // is used, so a start at 6 shows -3 degrees first.
        swayIndex_ = (swayIndex_ + 1) % SWAY_DEGREES.size();
        setRotation(SWAY_DEGREES[swayIndex_]);
    }

    // A random start keeps the figures from swaying in step.
    std::size_t swayIndex_ = static_cast<std::size_t>(scheduler().random() * SWAY_DEGREES.size());
    FrameTicker sway_;
};

/// A field whose figure stays, with the value at its feet.
class BonusFieldCreepvane : public BonusField {
public:
    BonusFieldCreepvane(McButton& figure, Clip* winHolder) : BonusField(figure, winHolder, std::nullopt)
    {
        if (winHolder)
            winHolder->setY(figure.y() + figure.boundsInParent().height() / 2);
    }
};

/// Nine figures, which may be pressed without waiting for an answer.
class CreepvaneBonusGame : public BonusGame {
public:
    explicit CreepvaneBonusGame(ClipArt art) : BonusGame(std::move(art))
    {
        settings.fieldCount = 9;
        settings.winClipClass = "com.korvane.reelkit.r5creepvane.BonuswinMC";
        settings.locksFields = false;
    }

private:
    std::unique_ptr<BonusField> createField(McButton& button, Clip* winHolder) override
    {
        Logging::debug("BonusGame.initAfterPlay(): Add new bonusField");
        return std::make_unique<BonusFieldCreepvane>(button, winHolder);
    }

    void startPick(int) override
    {
        // Fields are not locked during an answer, so the figures are switched off here to stop
        // presses beyond the last pick.
        if (picksLeft() == 0)
            deactivateFigures();
    }

    void clearPlayField() override
    {
        // Comes before the base call, while fields() still lists the figures.
        deactivateFigures();
        BonusGame::clearPlayField();
    }

    void deactivateFigures()
    {
        for (const auto& [fieldId, field] : fields()) {
            if (field->button())
                field->button()->deactivate();
        }
    }
};

} // namespace

Title creepvane()
{
    return makeTitle(FiveReelTitle{
        .name = "creepvane",
        .logName = "Creepvane",
        .strip = {"wc", "vampire", "ghost", "zombie", "pumpkin", "skull", "bat", "cat", "spider", "potion",
                  "candle", "scatter", "bonus", "wc", "vampire"},
        .classes = {{"bonusgame", clipClass<CreepvaneBonusGame>},
                    {"McButtonCreepvane", clipClass<McButtonCreepvane>}},
    });
}

} // namespace spincup::titles
