/*
 * Writes win, spin and bonus results out as text and looks up single symbols of a spin.
 */
#include "machine/contract/SlotResults.h"

#include "platform/runtime/Logging.h"

namespace spincup {

QString SlotWinVO::toString() const
{
    return concat("SlotWinVO: name='", name, "' credits=", credits, " coinSize=", coinSize,
                  " payout=", payout, " freeSpins=", freeSpins, " scatter=", scatter,
                  " bonusGame=", bonusGame, " payline=", payline);
}

OptionalText SlotSpinResultVO::getSymbolName(int reelNumber, int symbolNumber) const
{
    // Both numbers count from 0. The limits are tested before the column is fetched, as the
    // vector's index operator does not check its argument.
    if (reelNumber >= 0 && reelNumber < numOfReels() && symbolNumber >= 0 &&
        symbolNumber < numOfSymbolsInReel()) {
        const QStringList& column = reels[static_cast<std::size_t>(reelNumber)];
        // Covers a column that is shorter than numOfSymbolsInReel says: with 3 stated and 2
        // present, symbol 2 passes the outer test and fails here, so the call logs the error and
        // gives none.
        if (symbolNumber < column.size())
            return column[symbolNumber];
    }
    Logging::error("SlotSpinResultVO.getSymbolName(): ERROR: invalid reference (reel, symbol): (", reelNumber,
                   ", ", symbolNumber, ")\n  Reel defintion (numReels, NumSymbols): (", numOfReels(), ", ",
                   numOfSymbolsInReel(), ")");
    return std::nullopt;
}

QString SlotSpinResultVO::toString() const
{
    return concat("SlotSpinResultVO: credits=", credits, ", payout=", payout, ", spend=", spend,
                  ", balance=", balance, ", freeSpins=", freeSpins, ", bonusBarCount=", bonusBarCount,
                  ", bonusSymbolsWon=", bonusSymbolsWon, ", startBonusGame=", startBonusGame,
                  ", nuclearBonusWin=", nuclearBonusWin, ", reels=", reels, ", wins=", wins);
}

QString SlotBonusClickResultVO::toString() const
{
    return concat("SlotBonusClickResultVO: fieldID=", fieldId, ", remainingClickCount=", remainingClickCount,
                  ", winAmount=", winAmount, ", winTotalBonusGame=", winTotalBonusGame,
                  ", fieldValues=", fieldValues);
}

} // namespace spincup
