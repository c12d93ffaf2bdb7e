#include "screens/boards/leaderboards/SpincupLeaderboardLobbyScreen.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "screens/boards/grid/Metals.h"
#include "screens/boards/grid/PeriodTexts.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

void LeaderboardRow::setData(const SpincupLeaderboardRpcVO& board)
{
    baseType_ = board.baseType;
    setKind(StaticUtils::formatStringInitialCap(metalOf(board.baseType)));
    setEnd(endText(board.scheduleType, board.end));
    setPrizeAmountText(board.prizeAmount.toString(false, true));
    setPrizeCurrency(board.prizeCurrency ? board.prizeCurrency->label() : QString());
}

void LeaderboardRow::clickHandler() const
{
    Logging::debug("SpincupLeaderBoardDetailsButtonRenderer.clickHandler(): Details Button clicked");
    tourneyModel().leaderboardData().selectLeaderboard(baseType_);
    tourneyModel().navigateToLeaderboardRanksScreen();
}

SpincupLeaderboardLobbyScreenPM::SpincupLeaderboardLobbyScreenPM()
    : PagedGridPM("SpincupLeaderboardLobbyScreenPM")
{
    pageThrough<LeaderboardRow>(tourneyModel().leaderboardData().leaderboardList());
    setItemsPerPage(3);
}

void SpincupLeaderboardLobbyScreenPM::handleFirstShow()
{
    Logging::debug("SpincupLeaderboardLobbyScreenPM:InitHandler()");
}

} // namespace spincup
