/*
 * Turns the selected leaderboard into the texts and rows of the strip. The tab and the time left
 * follow the presentation model directly, while the board's texts are taken afresh when its list
 * of rows reports a refresh. A tab click goes only to the model and comes back through the watch
 * on its selected tab.
 */
#include "screens/play/lobby/main/SpincupMainLobbyLeaderboard.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "tournament/records/SpincupTrophiesUtil.h"

namespace spincup {

namespace {

// A count of 1 gives "The winner gets", 3 gives "Top 3 win", and zero or less gives an empty text.
QString winnersText(int count)
{
    if (count <= 0)
        return {};
    return count == 1 ? "The winner gets" : concat("Top ", count, " win");
}

} // namespace

void SpincupMainLobbyLeaderboardRenderer::setData(
    const std::shared_ptr<SpincupLeaderboardRpcEntryV21VO>& entry)
{
    if (!entry)
        return;
    setWonGoldLB(entry->wonGoldLB);
    setWonSilverLB(entry->wonSilverLB);
    setWonBronzeLB(entry->wonBronzeLB);
    setRank(entry->rank);
    setFormattedRank(StaticUtils::convertIntToOrdinalString(entry->rank));
    setFormattedScore(StaticUtils::formatNumberNoDecimals(entry->amount));
    // The row is pooled and may have shown another player before, so the lookup is given the ID
    // and name with each entry.
    lookUpAfresh(entry->playerID, entry->name);
}

SpincupMainLobbyLeaderboard::SpincupMainLobbyLeaderboard(SpincupMainLobbyLeaderboardPM& pModel)
    : pModel_(pModel)
{
    using PM = SpincupMainLobbyLeaderboardPM;
    watch(&pModel, &PM::selectedTabIdChanged, this, [this] { setSelectedTabId(pModel_.selectedTabId()); });
    watch(&pModel, &PM::countdownValueChanged, this, [this] { showTimeLeft(); });
    // The rows are the last of a board that its holder fills in.
    connect(&pModel.rankData(), &ListModel::refreshed, this, [this] { showBoard(); });
    rows_.follow(pModel.rankData());
}

void SpincupMainLobbyLeaderboard::clickHandler(int tabId)
{
    Logging::debug("SpincupMainLobbyLeaderboard.clickHandler(", tabId, ")");
    pModel_.setSelectedTabId(tabId);
}

void SpincupMainLobbyLeaderboard::showBoard()
{
    const SpincupLeaderboardData& board = pModel_.leaderboardData();
    setWinners(winnersText(board.numberOfWinners()));
    setPrizeCurrency(board.prizeCurrency().value_or(Currency::DEFAULT).label());
    setAmountString(board.prizeAmount() ? StaticUtils::formatNumberNoDecimals(*board.prizeAmount()) : "");
    setMyStatusText(board.myStatusText());
    setTrophyPicture(
        SpincupTrophiesUtil::getTrophyClass(board.selectedLeaderboardType().value_or(TrophyType())));
}

void SpincupMainLobbyLeaderboard::showTimeLeft()
{
    // Without a value the last text stays. The value is in milliseconds, so 125000 is formatted as
    // 125 seconds.
    if (const auto& left = pModel_.countdownValue())
        setTimeLeft(StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(*left / 1000));
}

} // namespace spincup
