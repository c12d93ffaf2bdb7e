#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/HoldingBonusGame.h"
#include "platform/runtime/Logging.h"

namespace spincup::titles {
namespace {

/// A burger falls onto the picked food stand. No answer waits for it to land.
class PastreloBonusGame : public HoldingBonusGame {
public:
    explicit PastreloBonusGame(ClipArt art)
        : HoldingBonusGame(std::move(art), PickAnimation{.clip = "burgerfall", .segment = "stand"})
    {
        settings.fieldCount = 10;
        settings.winClipClass = "com.korvane.reelkit.r5pastrelo.BonusWinMC";
        settings.playWinAmimation = false;
        settings.removeFieldsWhenClicked = false;
    }

private:
    void initPlayField() override
    {
        count_ = ALLOWED_CLICK_COUNT;
        HoldingBonusGame::initPlayField();
    }

    void startPick(int fieldId) override
    {
        Logging::debug("uflOnMouseClick()");
        --count_;
        HoldingBonusGame::startPick(fieldId);
    }

    void pickRefused(int fieldId) override
    {
        ++count_;
        HoldingBonusGame::pickRefused(fieldId);
    }

    void answerArrived(const SlotBonusClickResultVO& result) override
    {
        Logging::debug("PastreloBonusGame.clickResult(", result, ")");
        reveal(result);
        Logging::debug("resultReceived=", result);
        if (count_ <= 0) {
            for (const auto& [fieldId, field] : fields())
                field->activateButton(false);
        }
    }

    /// The picks left on this play field. The stands close once the last has been revealed, whatever the
    /// host counts. A saved state is no pick: a game restored before its first pick still has all three.
    int count_ = ALLOWED_CLICK_COUNT;
};

} // namespace

Title pastrelo()
{
    return makeTitle(FiveReelTitle{
        .name = "pastrelo",
        .logName = "Pastrelo",
        .strip = {"wc", "bonus", "scatter", "cake", "pizza", "burger", "taco", "hotdog", "donut", "icecream",
                  "pretzel", "croissant", "lollipop"},
        .stopsSymbolsOnResult = true,
        .demoDecimals = true,
        .classes = {{"bonusgame", clipClass<PastreloBonusGame>}},
    });
}

} // namespace spincup::titles
