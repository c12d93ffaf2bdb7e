#pragma once

#include "machine/contract/MachineContract.h"
#include "server/tasks/MainController.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

namespace spincup {

/// What one spin, or one Nuclear batch, is asked with.
struct SpincupSpinVO {
    int tourneyPlayerID = 0;
    double loginSessionID = 0;
    SlotBet bet;
    /// The held reels, from 0.
    std::vector<int> hold;
    bool useFreeSpin = false;
    int numberOfSpins = 1;
    /// The machine is in nuclear mode for this request, which has to end that mode whatever comes of it.
    bool isNuclear = false;
};

/// As many spins at the machine's present bet as its credits pay for, up to the limit, plus its free spins.
SpincupSpinVO nuclearBatch(const IServerSlot& machine, int tourneyPlayerID);

struct SpincupSpinEvent : ControllerEvent {
    static constexpr auto SPINCUP_SPIN = "SpincupSpin";
    explicit SpincupSpinEvent(SpincupSpinVO spin);

    SpincupSpinVO spinVO;
};

struct SpincupNudgeEvent : ControllerEvent {
    static constexpr auto SPINCUP_NUDGE = "SpincupNudge";
    SpincupNudgeEvent(int registrationId, SlotBet lastBet, bool upwards, int reel);

    int tourneyPlayerID;
    SlotBet bet;
    bool up;
    int nudgeReel;
};

/// One pick in a bonus game.
struct SpincupBonusClickVO {
    int tourneyPlayerID = 0;
    double loginSessionID = 0;
    int clickFieldID = 0;
};

struct SpincupBonusClickEvent : ControllerEvent {
    static constexpr auto SPINCUP_BONUS_CLICK = "SpincupBonusClick";
    explicit SpincupBonusClickEvent(SpincupBonusClickVO click);

    SpincupBonusClickVO clickVO;
};

/// Buys an entry of the catalogue. Whoever dispatches it has asked `isPowerAllowed` first.
struct SpincupBuyPowerUpEvent : ControllerEvent {
    static constexpr auto TOURNEY_BUY_POWERUP = "TourneyBuyPowerUp";
    SpincupBuyPowerUpEvent(int registrationId, SpincupPowerUpRpcVO entry);

    int tourneyPlayerID;
    SpincupPowerUpRpcVO powerUp;
};

} // namespace spincup
