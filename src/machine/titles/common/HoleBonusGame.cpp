/*
 * Sets up a nine-field bonus game whose figure acts out the pick while a timer holds the answer.
 */
#include "machine/titles/common/HoleBonusGame.h"

#include "platform/runtime/Logging.h"

namespace spincup::titles {

HoleBonusGame::HoleBonusGame(ClipArt art, const Names& names)
    : HoldingBonusGame(std::move(art), names.figure), name_(names.game)
{
    settings.fieldCount = 9;
    settings.winClipClass = names.winClipClass;
    settings.removeFieldsWhenClicked = false;
}

void HoleBonusGame::initPlayField()
{
    Logging::debug(name_, ".initPlayField()");
    HoldingBonusGame::initPlayField();
}

void HoleBonusGame::startPick(int fieldId)
{
    Logging::debug("uflOnMouseClick()");
    HoldingBonusGame::startPick(fieldId);
    // An answer after 500 ms waits another 1500 ms, and one after 2500 ms is revealed on arrival.
    holdAnswerFor(2000ms);
}

void HoleBonusGame::revealHeld(const SlotBonusClickResultVO& result)
{
    rewindAnimation();
    reveal(result);
}

} // namespace spincup::titles
