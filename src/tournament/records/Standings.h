#pragma once

#include "core/values/AmountVO.h"
#include "core/values/SpincupScheduleType.h"
#include "core/values/TrophyType.h"
#include "platform/runtime/Text.h"
#include "tournament/records/SpincupStatus.h"

#include <array>

namespace spincup {

/// A running instance as the server lists it.
struct SpincupInstanceVO {
    double tourneyID = 0;
    int playersRegisteredCount = 0;

    static constexpr std::array REQUIRED_FIELDS{"tourneyID"};
    SPINCUP_RECORD(SpincupInstanceVO, tourneyID, playersRegisteredCount)
};

/// The winnings to beat in a running instance: those of the ranks 1, `firstCut` and `secondCut`.
struct SpincupWinboxLimitVO {
    double tourneyID = 0;
    AmountVO amountRankFirst;
    AmountVO amountRankSecond;
    AmountVO amountRankThird;
    int totalNumberOfPlayers = 0;

    static constexpr std::array REQUIRED_FIELDS{"tourneyID"};
    SPINCUP_RECORD(SpincupWinboxLimitVO, tourneyID, amountRankFirst, amountRankSecond, amountRankThird,
                   totalNumberOfPlayers)
};

/// One player's place in an instance, with that player's trophies.
struct SpincupRankV21VO {
    using OldForm = struct SpincupRankVO;

    QString id;
    OptionalText name;
    AmountVO winnings;
    int gold = 0;
    int silver = 0;
    int bronze = 0;
    bool wonGoldLB = false;
    bool wonSilverLB = false;
    bool wonBronzeLB = false;
    /// Worked out by the client.
    int rank = 0;

    QString toString() const { return concat(rank, ". ", name, " (", id, ") ", winnings); }

    SPINCUP_RECORD(SpincupRankV21VO, id, name, winnings, gold, silver, bronze, wonGoldLB, wonSilverLB,
                   wonBronzeLB, rank)
};

/// A rank as older servers send it, with a number for the player's id.
struct SpincupRankVO {
    double id = 0;
    OptionalText name;
    AmountVO winnings;
    int gold = 0, silver = 0, bronze = 0;
    bool wonGoldLB = false, wonSilverLB = false, wonBronzeLB = false;
    int rank = 0;

    SpincupRankV21VO fetchV21() const
    {
        return {toText(id), name, winnings, gold, silver, bronze, wonGoldLB, wonSilverLB, wonBronzeLB, rank};
    }

    SPINCUP_RECORD(SpincupRankVO, id, name, winnings, gold, silver, bronze, wonGoldLB, wonSilverLB,
                   wonBronzeLB, rank)
};

using RankList = std::vector<std::shared_ptr<SpincupRankV21VO>>;

/// The state of an instance and its best players, the best first.
struct SpincupStatusDetailsVO {
    double tourneyID = 0;
    SpincupStatus tourneyStatus;
    RankList topRanks;
    int totalNumberOfPlayers = 0;
    /// When the record arrived, by the device's clock. It does not travel.
    QDateTime timestamp;

    /// Numbers the entries. Equal winnings share a rank and the next one skips: 1, 2, 2, 4.
    void setRank();
    QString toString() const;

    static constexpr std::array REQUIRED_FIELDS{"tourneyID"};
    SPINCUP_RECORD(SpincupStatusDetailsVO, tourneyID, tourneyStatus, topRanks, totalNumberOfPlayers)
};

/// How one of the player's tournaments went.
struct SpincupResultRpcVO {
    double tourneyID = 0;
    QString name;
    QDateTime startTime;
    SpincupScheduleType scheduleType;
    SpincupStatus status;
    TrophyType prizeType;
    AmountVO cash;
    AmountVO gold;

    QString toString() const;

    SPINCUP_RECORD(SpincupResultRpcVO, tourneyID, name, startTime, scheduleType, status, prizeType, cash,
                   gold)
};

using ResultList = std::vector<std::shared_ptr<SpincupResultRpcVO>>;

} // namespace spincup
