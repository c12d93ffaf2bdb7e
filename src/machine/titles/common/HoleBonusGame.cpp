#include "machine/titles/common/HoleBonusGame.h"

#include "machine/titles/common/OnePickButton.h"
#include "platform/runtime/Logging.h"

namespace spincup::titles {

HoleBonusGame::HoleBonusGame(ClipArt art, Names names)
    : HoldingBonusGame(std::move(art)), names_(std::move(names))
{
    settings.fieldCount = 9;
    settings.winClipClass = names_.winClipClass;
    settings.removeFieldsWhenClicked = false;
}

void HoleBonusGame::initPlayField()
{
    Logging::debug(names_.game, ".initPlayField()");
    HoldingBonusGame::initPlayField();
}

void HoleBonusGame::startPick(int fieldId)
{
    Logging::debug("uflOnMouseClick()");
    if (Clip* figure = child(names_.figure))
        figure->gotoAndPlay(concat(names_.segment, fieldId));
    holdAnswerFor(2000ms);
}

void HoleBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    HoldingBonusGame::reveal(result);
    spendRevealedButtons(fields());
}

void HoleBonusGame::revealHeld(const SlotBonusClickResultVO& result)
{
    callFigureBack();
    reveal(result);
}

void HoleBonusGame::pickRefused(int fieldId)
{
    HoldingBonusGame::pickRefused(fieldId);
    callFigureBack();
}

void HoleBonusGame::callFigureBack()
{
    if (Clip* figure = child(names_.figure))
        figure->gotoAndStop(1);
}

} // namespace spincup::titles
