/*
 * Edits the player's bought power-ups in place and then emits powerUpsChanged, so that observers
 * learn of changes made without the setter.
 */
#include "tournament/records/SpincupPlayerStatusVO.h"

#include <algorithm>

namespace spincup {

void SpincupPlayerStatusVO::addPowerUp(const SpincupPowerUpRpcVO& powerUp)
{
    // Appends even if the id is already present, so one power-up can have several entries.
    powerUps_.push_back(powerUp.clone());
    Q_EMIT powerUpsChanged();
}

void SpincupPlayerStatusVO::removePowerUp(int powerUpID)
{
    const auto entry = std::ranges::find(powerUps_, powerUpID, &SpincupPowerUpRpcVO::powerUpID);
    // An unknown id leaves the list alone and sends no signal.
    if (entry == powerUps_.end())
        return;
    powerUps_.erase(entry);
    Q_EMIT powerUpsChanged();
}

void SpincupPlayerStatusVO::usePowerUp(int powerUpID)
{
    for (SpincupPowerUpRpcVO& entry : powerUps_) {
        // The test keeps a count from falling below 0.
        if (entry.powerUpID == powerUpID && entry.count > 0)
            --entry.count;
    }
    Q_EMIT powerUpsChanged();
}

void SpincupPlayerStatusVO::setPowerUpCount(int powerUpID, int count)
{
    for (SpincupPowerUpRpcVO& entry : powerUps_) {
        if (entry.powerUpID == powerUpID)
            entry.count = count;
    }
    Q_EMIT powerUpsChanged();
}

} // namespace spincup
