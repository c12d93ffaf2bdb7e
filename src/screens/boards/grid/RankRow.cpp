/*
 * Fills one row from either kind of ranking entry. Both setData overloads share setPlayer for the
 * rank, the badges and the name lookup, and add the score in their own format.
 */
#include "screens/boards/grid/RankRow.h"

#include "platform/runtime/Logging.h"
#include "tournament/records/Leaderboards.h"
#include "tournament/records/Standings.h"

namespace spincup {

RankRow::RankRow(QObject* parent) : PlayerLookup(parent) {}

void RankRow::nameAnswered(const QString& name)
{
    Logging::debug(logPrefix_, "updateProfileName: ", name);
}

// The id is passed separately because the two entry types name that field differently, while the
// fields read here have the same names in both.
void RankRow::setPlayer(const QString& id, const auto& entry)
{
    setRank(entry.rank);
    setWonGoldLB(entry.wonGoldLB);
    setWonSilverLB(entry.wonSilverLB);
    setWonBronzeLB(entry.wonBronzeLB);
    Logging::debug("getProfile: ", id);
    lookUpAfresh(id, entry.name);
}

void RankRow::setData(const SpincupRankV21VO& entry)
{
    setPlayer(entry.id, entry);
    setScore(entry.winnings.toString());
}

void RankRow::setData(const SpincupLeaderboardRpcEntryV21VO& entry)
{
    // Set before setPlayer starts the lookup, so that nameAnswered already logs with this prefix.
    logPrefix_ = "SpincupLeaderboardPlayerRenderer.";
    setPlayer(entry.playerID, entry);
    setScore(entry.amount.toString(false));
}

} // namespace spincup
