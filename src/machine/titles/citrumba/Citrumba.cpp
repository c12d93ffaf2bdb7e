/*
 * Describes the title "citrumba" and its bonus game. A pick plays a segment of the "detonator"
 * child, and the answer waits until that animation reports its end. The base classes do the
 * holding and the stepping of the figure, while this class chooses the settings and the kind of
 * wait.
 */
#include "machine/titles/common/DetonatorBonusGame.h"
#include "machine/titles/common/FiveReelTitle.h"
#include "platform/runtime/Logging.h"

namespace spincup::titles {
namespace {

/// The picked fruit flies into the blender. Its splash releases the answer, and the prize figure steps on.
class CitrumBonusGame : public DetonatorBonusGame {
public:
    // The label is "blender" with the field's number, so field 4 plays "blender4".
    explicit CitrumBonusGame(ClipArt art) : DetonatorBonusGame(std::move(art), "blender")
    {
        settings.fieldCount = 9;
        settings.winClipClass = "com.korvane.reelkit.r5citrumba.BonusWinMC";
        settings.playWinAmimation = false;
        settings.removeFieldsWhenClicked = false;
    }

private:
    void startPick(int fieldId) override
    {
        Logging::debug("uflOnMouseClick()");
        DetonatorBonusGame::startPick(fieldId);
        // Without this the answer would be revealed on arrival, while the fruit is still on its
        // way.
        holdAnswerForAnimation();
    }

    void answerArrived(const SlotBonusClickResultVO& result) override
    {
        Logging::debug("CitrumBonusGame.clickResult(", result, ")");
        DetonatorBonusGame::answerArrived(result);
    }

    // Runs when the answer is shown, which may be well after `answerArrived` has logged it.
    void reveal(const SlotBonusClickResultVO& result) override
    {
        DetonatorBonusGame::reveal(result);
        Logging::debug("resultReceived=", result);
    }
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
