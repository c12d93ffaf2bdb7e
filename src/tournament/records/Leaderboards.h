#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"
#include "core/values/SpincupScheduleType.h"
#include "core/values/TrophyType.h"

#include <array>

namespace spincup {

/// One row of a leaderboard. Its `amount` counts trophies, at 100 cents each.
struct SpincupLeaderboardRpcEntryV21VO {
    using OldForm = struct SpincupLeaderboardRpcEntryVO;

    QString playerID;
    AmountVO amount;
    int rank = 0;
    OptionalText name;
    bool wonGoldLB = false;
    bool wonSilverLB = false;
    bool wonBronzeLB = false;

    SPINCUP_RECORD(SpincupLeaderboardRpcEntryV21VO, playerID, amount, rank, name, wonGoldLB, wonSilverLB,
                   wonBronzeLB)
};

/// A row as older servers send it, with a number for the player's id.
struct SpincupLeaderboardRpcEntryVO {
    double playerID = 0;
    AmountVO amount;
    int rank = 0;
    OptionalText name;
    bool wonGoldLB = false, wonSilverLB = false, wonBronzeLB = false;

    SpincupLeaderboardRpcEntryV21VO fetchV21() const
    {
        return {toText(playerID), amount, rank, name, wonGoldLB, wonSilverLB, wonBronzeLB};
    }

    SPINCUP_RECORD(SpincupLeaderboardRpcEntryVO, playerID, amount, rank, name, wonGoldLB, wonSilverLB,
                   wonBronzeLB)
};

/// The players with the most trophies of one metal in one period.
struct SpincupLeaderboardRpcVO {
    int leaderBoardID = 0;
    int scheduleID = 0;
    QString name;
    SpincupScheduleType scheduleType;
    QDateTime end;
    std::vector<std::shared_ptr<SpincupLeaderboardRpcEntryV21VO>> entries;
    std::optional<Currency> prizeCurrency;
    std::optional<TrophyType> baseType;
    int numberOfWinners = 0;
    int myRank = 0;
    /// None when the player is not listed.
    std::optional<AmountVO> myAmount;
    /// The client's own two: when an answer was last applied, and whether to ask again once that is long ago.
    QDateTime lastUpdate;
    bool autoUpdate = true;
    AmountVO prizeAmount;

    SPINCUP_RECORD(SpincupLeaderboardRpcVO, leaderBoardID, scheduleID, name, scheduleType, end, entries,
                   prizeCurrency, baseType, numberOfWinners, myRank, myAmount, prizeAmount)
};

struct SpincupGetAvailableLeaderboardsResponseVO {
    std::vector<SpincupLeaderboardRpcVO> leaderboardList;

    SPINCUP_RECORD(SpincupGetAvailableLeaderboardsResponseVO, leaderboardList)
};

struct SpincupGetAvailableLeaderboardsRequest {
    static constexpr auto requestName = "tourneyGetAvailableLeaderboards";
    using Reply = SpincupGetAvailableLeaderboardsResponseVO;

    SPINCUP_RECORD(SpincupGetAvailableLeaderboardsRequest)
};

struct SpincupGetLeaderboardResponseVO {
    SpincupLeaderboardRpcVO leaderboard;

    static constexpr std::array REQUIRED_FIELDS{"leaderboard"};
    SPINCUP_RECORD(SpincupGetLeaderboardResponseVO, leaderboard)
};

struct SpincupGetLeaderboardRequest {
    static constexpr auto requestName = "tourneyGetLeaderboard";
    using Reply = SpincupGetLeaderboardResponseVO;

    enum Type { NO_LEADERBOARD, CURRENT_LEADERBOARD, PREVIOUS_LEADERBOARD };

    int type = NO_LEADERBOARD;
    int scheduleID = 0;
    int start = 0;
    int rows = 0;
    double sessionID = 0;

    SPINCUP_RECORD(SpincupGetLeaderboardRequest, type, scheduleID, start, rows, sessionID)
};

} // namespace spincup
