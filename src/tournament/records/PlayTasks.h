#pragma once

#include "machine/contract/SlotResults.h"
#include "server/protocol/TaskEnvelopes.h"

#include <array>

// The requests and replies of the tasks that play a machine. `tourneyPlayerID` is the registration id.

namespace spincup {

/// A spin's result, and the player's winnings in the tournament after it.
struct SpincupSpinResultVO : SlotSpinResultVO {
    AmountVO winnings;

    static constexpr std::array REQUIRED_FIELDS{"payout", "reels", "balance", "winnings"};
    SPINCUP_DERIVED_RECORD(SpincupSpinResultVO, SlotSpinResultVO, winnings)
};

/// One result, or a Nuclear batch in playing order.
struct SpincupSpinResponseVO {
    std::optional<SpincupSpinResultVO> result;
    std::optional<std::vector<SpincupSpinResultVO>> list;

    SPINCUP_RECORD(SpincupSpinResponseVO, result, list)
};

struct SpincupSpinRequest {
    static constexpr auto requestName = "tourneySpin";
    using Reply = SpincupSpinResponseVO;

    double sessionID = 0;
    int tourneyPlayerID = 0;
    AmountVO coinSize;
    int coins = 0;
    /// The view ids of the lines played, as numbers and as the machine gives them.
    std::vector<int> paylines;
    QStringList paylinesStr;
    int numberOfSpins = 1;
    /// The held reels, from 0.
    std::optional<std::vector<int>> hold;
    bool useFreeSpin = true;

    SPINCUP_RECORD(SpincupSpinRequest, sessionID, tourneyPlayerID, coinSize, coins, paylines, paylinesStr,
                   numberOfSpins, hold, useFreeSpin)
};

struct SpincupNudgeRequest {
    static constexpr auto requestName = "tourneyNudge";
    using Reply = SpincupSpinResponseVO;

    double sessionID = 0;
    int tourneyPlayerID = 0;
    AmountVO coinSize;
    int coins = 0;
    std::vector<int> paylines;
    /// From 0.
    int nudgeReel = 0;
    bool nudgeUp = false;

    SPINCUP_RECORD(SpincupNudgeRequest, sessionID, tourneyPlayerID, coinSize, coins, paylines, nudgeReel,
                   nudgeUp)
};

struct SpincupBonusClickResponseVO {
    /// One for each field; -1 where it is not revealed.
    std::vector<int> fieldValues;
    AmountVO winAmount;
    AmountVO winTotalBonusGame;
    /// The player's winnings in the tournament after this pick.
    AmountVO winTotalSpincup;
    int remainingClickCount = 0;
    int fieldId = 0;

    SlotBonusClickResultVO getBonusClickResult(const QDateTime& timeStamp) const
    {
        return {fieldValues, winAmount, winTotalBonusGame, remainingClickCount, fieldId, timeStamp};
    }

    static constexpr std::array REQUIRED_FIELDS{"fieldValues",     "winAmount",           "winTotalBonusGame",
                                                "winTotalSpincup", "remainingClickCount", "fieldId"};
    SPINCUP_RECORD(SpincupBonusClickResponseVO, fieldValues, winAmount, winTotalBonusGame, winTotalSpincup,
                   remainingClickCount, fieldId)
};

struct SpincupBonusClickRequest {
    static constexpr auto requestName = "tourneyBonusClick";
    using Reply = SpincupBonusClickResponseVO;

    double sessionID = 0;
    int tourneyPlayerID = 0;
    int clickFieldID = 0;

    SPINCUP_RECORD(SpincupBonusClickRequest, sessionID, tourneyPlayerID, clickFieldID)
};

struct SpincupBuyPowerUpRequest {
    static constexpr auto requestName = "tourneyBuyPowerUp";
    using Reply = NoReply;

    double sessionID = 0;
    int tourneyPlayerID = 0;
    int powerUpID = 0;

    SPINCUP_RECORD(SpincupBuyPowerUpRequest, sessionID, tourneyPlayerID, powerUpID)
};

} // namespace spincup
