/*
 * Numbers the entries of a standings list and renders the standings and result records as text.
 */
#include "tournament/records/Standings.h"

namespace spincup {

// Compares each entry only with the one above, so the list must already be sorted by winnings.
// With 50, 30, 30, 10 the third entry copies rank 2 while the position moves on, so the last gets
// 4.
void SpincupStatusDetailsVO::setRank()
{
    const SpincupRankV21VO* above = nullptr;
    int position = 0;
    for (const auto& entry : topRanks) {
        ++position;
        entry->rank = above && above->winnings == entry->winnings ? above->rank : position;
        above = entry.get();
    }
}

QString SpincupStatusDetailsVO::toString() const
{
    return concat("SpincupStatusDetailsVO(tourneyID=", tourneyID, " topRanks=[", topRanks,
                  "] entries=", topRanks.size(), " totalNumberOfPlayers=", totalNumberOfPlayers,
                  " timestamp=", timestamp, ")");
}

QString SpincupResultRpcVO::toString() const
{
    return concat("SpincupResultRpcVO(tourneyID=", tourneyID, " name=", name, " startTime=", startTime,
                  " scheduleType=", scheduleType, " prizeType=", prizeType, " cash=", cash, " gold=", gold,
                  ")");
}

} // namespace spincup
