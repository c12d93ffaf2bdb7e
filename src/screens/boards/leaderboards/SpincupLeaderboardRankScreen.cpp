/*
 * Presents the ranks held by the shared leaderboard data, and copies its status text and metal
 * into properties of its own. Choosing a tab changes the selection in that data, and the rows
 * follow through its signals.
 */
#include "screens/boards/leaderboards/SpincupLeaderboardRankScreen.h"

#include "platform/runtime/Logging.h"
#include "screens/boards/grid/Metals.h"
#include "screens/boards/grid/RankRow.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupLeaderboardRankScreenPM::SpincupLeaderboardRankScreenPM() : PagedGridPM("LeaderboardRankScreenPM")
{
    SpincupLeaderboardData* data = &tourneyModel().leaderboardData();
    // No page size is set here, so no rows are made until setItemsPerPage is called with a number
    // above 0.
    pageThrough<RankRow>(data->leaderboardDisplayData());
    watch(data, &SpincupLeaderboardData::myStatusTextChanged, this,
          [=, this] { setMyStatusText(data->myStatusText()); });
    watch(&data->leaderboardDisplayData(), &ListModel::refreshed, this,
          [=, this] { setMetal(metalOf(data->selectedLeaderboardType())); });
}

void SpincupLeaderboardRankScreenPM::handleFirstShow()
{
    Logging::debug("SpincupLeaderboardRankScreenPM:InitHandler()");
}

/// The selection refreshes the rows, which leads back to the first page.
void SpincupLeaderboardRankScreenPM::selectTab(int tab)
{
    // The page selects CURRENT at every show; if that tab is already chosen, the selection is not
    // made again.
    if (tab == selectedTabId())
        return;
    storeSelectedTabId(tab);
    SpincupLeaderboardData& data = tourneyModel().leaderboardData();
    // The board's type stays as it was, and just the period changes.
    data.selectLeaderboard(data.selectedLeaderboardType(), tab == PREVIOUS);
}

} // namespace spincup
