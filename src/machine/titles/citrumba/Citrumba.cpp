#include "machine/titles/common/FiveReelTitle.h"
#include "machine/titles/common/HoldingBonusGame.h"
#include "platform/runtime/Logging.h"

namespace spincup::titles {
namespace {

/// The picked fruit flies into the blender. Its splash releases the answer, and the prize figure steps on.
class CitrumBonusGame : public HoldingBonusGame {
public:
    explicit CitrumBonusGame(ClipArt art) : HoldingBonusGame(std::move(art))
    {
        settings.fieldCount = 9;
        settings.winClipClass = "com.korvane.reelkit.r5citrumba.BonusWinMC";
        settings.playWinAmimation = false;
        settings.removeFieldsWhenClicked = false;
    }

private:
    void initPlayField() override
    {
        HoldingBonusGame::initPlayField();
        showPrizes(0);
    }

    void startPick(int fieldId) override
    {
        Logging::debug("uflOnMouseClick()");
        if (Clip* blender = child("detonator")) {
            blender->gotoAndStop(1); // so that a fruit that is picked again gets a new splash
            blender->gotoAndPlay(concat("blender", fieldId));
            holdAnswerForAnimation();
        }
    }

    void answerArrived(const SlotBonusClickResultVO& result) override
    {
        Logging::debug("CitrumBonusGame.clickResult(", result, ")");
        HoldingBonusGame::answerArrived(result);
    }

    void reveal(const SlotBonusClickResultVO& result) override
    {
        showPrizes(prizeCounter_ + 1);
        HoldingBonusGame::reveal(result);
        Logging::debug("resultReceived=", result);
    }

    void pickRefused(int fieldId) override
    {
        HoldingBonusGame::pickRefused(fieldId);
        if (Clip* blender = child("detonator"))
            blender->gotoAndStop(1);
    }

    void showPrizes(int count)
    {
        prizeCounter_ = count;
        if (Clip* pinedude = child("detonator.gangster"))
            pinedude->gotoAndStop(count + 1);
    }

    int prizeCounter_ = 0;
};

} // namespace

Title citrumba()
{
    return makeTitle(FiveReelTitle{
        .name = "citrumba",
        .logName = "Citrumba",
        .strip = {"wc", "bonus", "scatter", "cocktail", "pineapple", "melon", "strawberry", "grapes", "kiwi",
                  "orange", "banana", "cherries", "lemon", "wc"},
        .allAnimated = true,
        .stopsSymbolsOnResult = true,
        .demoDecimals = true,
        .classes = {{"bonusgame", clipClass<CitrumBonusGame>}},
    });
}

} // namespace spincup::titles
