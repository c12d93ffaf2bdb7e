#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/HoldingBonusGame.h"
#include "machine/titles/common/Package.h"
#include "machine/titles/common/Treasure.h"

namespace spincup::titles {
namespace {

/// A vault. A pick wires a safe to the detonator, and the answer waits until the player pulls the handle.
class NoirvaleBonusGame : public HoldingBonusGame {
public:
    explicit NoirvaleBonusGame(ClipArt art) : HoldingBonusGame(std::move(art))
    {
        settings.fieldCount = 7;
        settings.winClipClass = package_ + ".BonusWinMC";
    }

private:
    static constexpr QPointF LOOT_OFFSET{0, -15};

    void initPlayField() override
    {
        HoldingBonusGame::initPlayField();
        if (auto* handle = child<McButton>("handle"))
            handle->init(nullptr, [this](McButton&) { pullHandle(); });
        activateHandle(awaitsRelease());
    }

    void startPick(int fieldId) override
    {
        lastButtonClicked_ = getBonusButtonObject(fieldId);
        if (Clip* detonator = child("detonator"))
            detonator->gotoAndPlay(concat("safe", fieldId));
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
        detonate();
        HoldingBonusGame::reveal(result);
        activateHandle(false);
        if (lastButtonClicked_)
            addWinImage(result.winAmount.value_or(AmountVO()).cents == 0);
    }

    void detonate()
    {
        ++prizeCounter_;
        if (Clip* gangster = child("detonator.gangster"))
            gangster->gotoAndStop(prizeCounter_ + 1);
        if (Clip* detonator = child("detonator"))
            detonator->gotoAndPlay(detonator->currentFrame() + 1);
    }

    void addWinImage(bool isZeroWin)
    {
        const auto kinds = isZeroWin ? QStringList{"cuffs"} : QStringList{"cash", "diamond", "gold", "pearl"};
        addToPlayField(randomTreasure(*this, package_, kinds, lastButtonClicked_->position() + LOOT_OFFSET));
    }

    void activateHandle(bool active) const
    {
        if (auto* handle = child<McButton>("handle"))
            handle->setActive(active);
    }

    void pickRefused(int fieldId) override
    {
        HoldingBonusGame::pickRefused(fieldId);
        activateHandle(false);
        if (Clip* detonator = child("detonator"))
            detonator->gotoAndStop(1);
    }

    void clearPlayField() override
    {
        prizeCounter_ = 0;
        lastButtonClicked_ = nullptr;
        HoldingBonusGame::clearPlayField();
    }

    const QString package_ = packageOf("r5noirvale");
    QPointer<McButton> lastButtonClicked_;
    int prizeCounter_ = 0;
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
