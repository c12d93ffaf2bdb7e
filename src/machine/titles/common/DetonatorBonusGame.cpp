/*
 * Counts the revealed answers and shows the count as a frame of the figure: frame 1 for a new play
 * field, frame 4 after three reveals.
 */
#include "machine/titles/common/DetonatorBonusGame.h"

namespace spincup::titles {

void DetonatorBonusGame::initPlayField()
{
    HoldingBonusGame::initPlayField();
    showPrizes(0);
}

void DetonatorBonusGame::reveal(const SlotBonusClickResultVO& result)
{
    showPrizes(prizeCounter_ + 1);
    HoldingBonusGame::reveal(result);
}

void DetonatorBonusGame::showPrizes(int count)
{
    prizeCounter_ = count;
    if (Clip* gangster = child("detonator.gangster"))
        gangster->gotoAndStop(count + 1);
}

} // namespace spincup::titles
