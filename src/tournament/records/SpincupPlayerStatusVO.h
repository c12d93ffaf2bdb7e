#pragma once

#include "machine/contract/SlotResults.h"
#include "platform/runtime/Observable.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

#include <array>

namespace spincup {

/// The player's state in one instance. `winnings` is the score, `balance` the credits left to bet.
class SpincupPlayerStatusVO : public QObject {
    Q_OBJECT
    SPINCUP_OBSERVABLE(double, tourneyID, setTourneyID, 0)
    SPINCUP_OBSERVABLE(int, tourneyPlayerID, setTourneyPlayerID, 0)
    SPINCUP_OBSERVABLE(AmountVO, winnings, setWinnings, {})
    SPINCUP_OBSERVABLE(AmountVO, balance, setBalance, {})
    SPINCUP_OBSERVABLE(int, regCount, setRegCount, 0)
    SPINCUP_OBSERVABLE(PowerUpList, powerUps, setPowerUps, {})
    SPINCUP_OBSERVABLE(int, bonusBarCount, setBonusBarCount, 0)
    SPINCUP_OBSERVABLE(std::optional<SlotBonusClickResultVO>, bonusGameState, setBonusGameState, {})

public:
    void addPowerUp(const SpincupPowerUpRpcVO& powerUp);
    /// Removes the first bought entry of that power-up.
    void removePowerUp(int powerUpID);
    /// These two act on every bought entry of that power-up.
    void usePowerUp(int powerUpID);
    void setPowerUpCount(int powerUpID, int count);

    static constexpr std::array REQUIRED_FIELDS{"tourneyID", "tourneyPlayerID", "winnings", "balance",
                                                "regCount"};
    SPINCUP_RECORD(SpincupPlayerStatusVO, tourneyID_, tourneyPlayerID_, winnings_, balance_, regCount_,
                   powerUps_, bonusBarCount_, bonusGameState_)
};

using PlayerStatusList = std::vector<std::shared_ptr<SpincupPlayerStatusVO>>;

} // namespace spincup
