/*
 * Derives from the model's state whether a spin may start, and keeps added free spins in range.
 */
#include "machine/engine/MachineModel.h"

#include <limits>

namespace spincup {

bool MachineModel::maySpin() const
{
    return !released_ && !spinning() && externalConfigbuttonsEnabled_ && !nudgeMode_ && !nuclearMode_ &&
           !inBonusGame();
}

bool MachineModel::offersSpin() const
{
    // As maySpin() rules out turning reels, the turbo branch matters only while a win is
    // presented.
    return maySpin() && (isAtRest() || (turboSpin_ && freeSpins_ == 0));
}

void MachineModel::addFreeSpins(int count)
{
    // Summed in 64 bits: the largest int plus 1 stays at that maximum instead of overflowing, and
    // a negative count stops at 0.
    const std::int64_t sum = std::int64_t{freeSpins_} + count;
    setFreeSpins(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

} // namespace spincup
