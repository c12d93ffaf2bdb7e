/*
 * Describes a five-reel title and the bonus game it plays. A pick remembers its safe, holds the
 * answer back and makes the handle live. Pulling the handle releases an answer that has arrived,
 * and reveal then fires the detonator, shows the result and lays loot or cuffs at the safe. The
 * remembered safe and the handle's state must follow each pick, refusal and cleared field.
 */
#include "machine/titles/common/DetonatorBonusGame.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/Package.h"
#include "machine/titles/common/Treasure.h"

namespace spincup::titles {
namespace {

/// A vault. A pick wires a safe to the detonator, and the answer waits until the player pulls the handle.
class NoirvaleBonusGame : public DetonatorBonusGame {
public:
    explicit NoirvaleBonusGame(ClipArt art) : DetonatorBonusGame(std::move(art), "safe")
    {
        settings.fieldCount = 7;
        settings.winClipClass = package_ + ".BonusWinMC";
    }

private:
    static constexpr QPointF LOOT_OFFSET{0, -15};

    void initPlayField() override
    {
        DetonatorBonusGame::initPlayField();
        if (auto* handle = child<McButton>("handle"))
            handle->init(nullptr, [this](McButton&) { pullHandle(); });
        activateHandle(awaitsRelease());
    }

    void startPick(int fieldId) override
    {
        // Kept for addWinImage. The QPointer turns null if the button is destroyed, and stays null
        // for a result shown without a pick, which then gets no image.
        lastButtonClicked_ = getBonusButtonObject(fieldId);
        DetonatorBonusGame::startPick(fieldId);
        holdAnswer();
        activateHandle(true);
    }

    /// A pull that comes before the answer does nothing, and can be repeated.
    void pullHandle()
    {
        if (holdsAnswer())
            releaseBonus();
    }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        Logging::debug("NoirvaleBonusGame.releaseBonus(): ", result);
        // The detonator plays on from where it stands: from frame 12 it continues at 13.
        if (Clip* detonator = animatedClip())
            detonator->gotoAndPlay(detonator->currentFrame() + 1);
        DetonatorBonusGame::reveal(result);
        activateHandle(false);
        if (lastButtonClicked_)
            addWinImage(isZeroWin(result));
    }

    // Needs lastButtonClicked_ to be set, which reveal checks. A safe at (100, 200) gets its image
    // at (100, 185). A zero win leaves one possible kind, any other win a choice of four.
    void addWinImage(bool isZero)
    {
        const auto kinds = isZero ? QStringList{"cuffs"} : QStringList{"cash", "diamond", "gold", "pearl"};
        addToPlayField(randomTreasure(*this, package_, kinds, lastButtonClicked_->position() + LOOT_OFFSET));
    }

    void activateHandle(bool active) const
    {
        if (auto* handle = child<McButton>("handle"))
            handle->setActive(active);
    }

    void pickRefused(int fieldId) override
    {
        DetonatorBonusGame::pickRefused(fieldId);
        // The refused pick has no answer to release, so the handle goes dead until the next pick.
        activateHandle(false);
    }

    void clearPlayField() override
    {
        // Otherwise a result on the next field could put its image at a safe picked on this one.
        lastButtonClicked_ = nullptr;
        DetonatorBonusGame::clearPlayField();
    }

    // Members are initialised before the constructor body, which builds the win clip's name from
    // this one.
    const QString package_ = packageOf("r5noirvale");
    QPointer<McButton> lastButtonClicked_;
};

} // namespace

Title r5noirvale()
{
    return makeTitle(FiveReelTitle{
        .name = "r5noirvale",
        .logName = "Noirvale II",
        .strip = {"wc", "bonus", "scatter", "detective", "diamond", "cash", "car", "briefcase", "dynamite",
                  "siren", "torch", "key", "glass", "wc", "diamond"},
        .classes = {{"bonusgame", clipClass<NoirvaleBonusGame>}},
    });
}

} // namespace spincup::titles
