/*
 * Shows the leaderboards as rows and leads from a clicked row to its ranks. A row turns a board
 * into display texts but also keeps the board's type, which the click hands to the shared
 * leaderboard data before the ranks page opens.
 */
#include "screens/boards/leaderboards/SpincupLeaderboardLobbyScreen.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "screens/boards/grid/Metals.h"
#include "tournament/model/SpincupModel.h"

#include <QLocale>

namespace spincup {
namespace {

/// "9:05", "Sunday" or "March 7": in the device's time zone, and in English whatever its language.
QString endText(SpincupScheduleType schedule, const QDateTime& end)
{
    const auto local = [&](QStringView format) { return QLocale::c().toString(end.toLocalTime(), format); };
    switch (schedule.data()) {
    case SpincupScheduleType::DAILY: return local(u"H:mm");
    case SpincupScheduleType::WEEKLY: return local(u"dddd");
    case SpincupScheduleType::MONTHLY: return local(u"MMMM d");
    default: return {};
    }
}

} // namespace

void LeaderboardRow::setData(const SpincupLeaderboardRpcVO& board)
{
    baseType_ = board.baseType;
    // metalOf gives a lower-case word or nothing, so "gold" becomes "Gold".
    setKind(StaticUtils::formatStringInitialCap(metalOf(board.baseType)));
    setEnd(endText(board.scheduleType, board.end));
    setPrizeAmountText(board.prizeAmount.toString(false, true));
    // A board without a prize currency gets an empty text, which also clears what a reused row
    // showed before.
    setPrizeCurrency(board.prizeCurrency ? board.prizeCurrency->label() : QString());
}

void LeaderboardRow::clickHandler() const
{
    Logging::debug("SpincupLeaderBoardDetailsButtonRenderer.clickHandler(): Details Button clicked");
    // The ranks page reads its board from the shared data, so the choice is made before the page
    // changes.
    tourneyModel().leaderboardData().selectLeaderboard(baseType_);
    tourneyModel().navigateToLeaderboardRanksScreen();
}

SpincupLeaderboardLobbyScreenPM::SpincupLeaderboardLobbyScreenPM()
    : PagedGridPM("SpincupLeaderboardLobbyScreenPM")
{
    pageThrough<LeaderboardRow>(tourneyModel().leaderboardData().leaderboardList());
    // Must follow pageThrough, which connects to the list without showing it. Going from 0 to 3
    // items turns to the first page and so shows records that are already there.
    setItemsPerPage(3);
}

void SpincupLeaderboardLobbyScreenPM::handleFirstShow()
{
    Logging::debug("SpincupLeaderboardLobbyScreenPM:InitHandler()");
}

} // namespace spincup
