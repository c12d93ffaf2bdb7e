/*
 * Tests a result against the machine's paylines and reels and returns the first problem as text.
 * The test for a missing result or amount has to stay first, because the later ones dereference
 * them.
 */
#include "machine/engine/spin/ResultCheck.h"

#include "machine/engine/reels/ReelStrips.h"

#include <cmath>

namespace spincup {

OptionalText findProblem(const SlotSpinResultVO* result, const MachineConfig& config,
                         const ReelSettings& reels)
{
    // An infinite or undefined number of cents counts as missing too.
    const auto isAmount = [](std::optional<AmountVO> amount) {
        return amount && std::isfinite(amount->cents);
    };
    // Only short columns are a problem; extra symbols pass, and so do extra reels below.
    const auto isShort = [&](const QStringList& column) { return column.size() < reels.visibleSymbols; };
    // Both ends are allowed: with 20 paylines, 0 to 20 pass and 21 does not.
    const auto isOffLines = [&](const SlotWinVO& win) {
        return win.payline < 0 || win.payline > std::ssize(config.paylines);
    };
    if (!result || !isAmount(result->payout) || !isAmount(result->balance))
        return "payout or balance is missing";
    if (result->payout->isNegative() || result->credits < 0 || result->freeSpins < 0)
        return "the win is negative";
    if (result->numOfReels() < reels.numberOfReels || std::ranges::any_of(result->reels, isShort))
        return "too few symbols";
    if (std::ranges::any_of(result->wins, isOffLines))
        return "a win lies on no payline of this machine";
    return std::nullopt;
}

} // namespace spincup
