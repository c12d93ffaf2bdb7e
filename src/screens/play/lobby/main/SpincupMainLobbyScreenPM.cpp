/*
 * Rotates the strip through three boards and keeps a countdown to the end of the selected one. A
 * new tab, from a click or the timer, goes through setSelectedTabId to updateLeaderboard, which
 * selects the board and sets the countdown's end. A refresh of the leaderboard list ends in the
 * same step. Showing starts the rotation, and hiding stops it together with the countdown.
 */
#include "screens/play/lobby/main/SpincupMainLobbyScreenPM.h"

#include "platform/runtime/Logging.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

namespace {

// Indexed by tab ID. A board added here also joins the rotation, as TAB_COUNT is taken from the
// array.
constexpr TrophyType BOARD_OF_TAB[] = {TrophyType::BRONZE, TrophyType::SILVER, TrophyType::GOLD};
constexpr int TAB_COUNT = std::size(BOARD_OF_TAB);

} // namespace

SpincupMainLobbyLeaderboardPM::SpincupMainLobbyLeaderboardPM()
    : leaderboardData_(tourneyModel().mainLobbyLeaderboardData())
{
    Logging::debug("SpincupMainLobbyLeaderboardPM: Constructed");
    connect(&leaderboardData_.leaderboardList(), &ListModel::refreshed, this,
            [this] { updateLeaderboard(); });
}

void SpincupMainLobbyLeaderboardPM::initHandler()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM:InitHandler()");
    if (!updateTimer_.isRunning())
        startRotation();
}

void SpincupMainLobbyLeaderboardPM::handleFirstShow()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM.handleFirstShow()");
    handleSubsequentShows();
}

void SpincupMainLobbyLeaderboardPM::handleSubsequentShows()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM.handleSubsequentShows()");
    startRotation();
    // The countdown does not exist until updateLeaderboard has first found a board.
    if (countdown_)
        countdown_->startTimer();
    leaderboardData_.enableAutoUpdate();
    updateLeaderboard();
}

void SpincupMainLobbyLeaderboardPM::handleHide()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM.handleHide()");
    updateTimer_.stop();
    if (countdown_)
        countdown_->stopTimer();
}

void SpincupMainLobbyLeaderboardPM::handleDestroy()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM.handleDestroy()");
    handleHide();
}

void SpincupMainLobbyLeaderboardPM::setSelectedTabId(int id)
{
    // Comes before the check for an unchanged tab, or a click on the current one would not renew
    // its period. A stopped timer is left stopped, so a selection made while hidden does not begin
    // the rotation.
    if (updateTimer_.isRunning())
        startRotation();
    if (!assign(selectedTabId_, id))
        return;
    Q_EMIT selectedTabIdChanged();
    updateLeaderboard();
}

void SpincupMainLobbyLeaderboardPM::startRotation()
{
    updateTimer_.startRepeating(LEADERBOARD_ROTATE_INTERVAL_SECS, [this] { selectNextLeaderboard(); });
}

void SpincupMainLobbyLeaderboardPM::selectNextLeaderboard()
{
    // Goes 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0.
    setSelectedTabId((selectedTabId_ + 1) % TAB_COUNT);
}

void SpincupMainLobbyLeaderboardPM::updateLeaderboard()
{
    // setSelectedTabId accepts any number, so the range is checked here before the array is
    // indexed.
    if (selectedTabId_ < 0 || selectedTabId_ >= TAB_COUNT)
        return;
    const auto board = leaderboardData_.getLeaderboard(BOARD_OF_TAB[selectedTabId_]);
    // The earlier board and its countdown stay selected until a refresh of the list or another tab
    // leads here again.
    if (!board)
        return;
    leaderboardData_.selectLeaderboard(board->baseType);
    if (!countdown_)
        initCountdown();
    countdown_->setCountdownEnd(board->end);
}

void SpincupMainLobbyLeaderboardPM::initCountdown()
{
    Logging::debug("SpincupMainLobbyLeaderboardPM:initCountdown()");
    countdown_.emplace("SpincupMainLobbyLeaderboard", [this](CountDownTimer::Kind kind, double value) {
        if (kind == CountDownTimer::timer)
            setCountdownValue(value);
    });
}

SpincupMainLobbyScreenPM::SpincupMainLobbyScreenPM()
{
    Logging::info("SpincupMainLobbyScreenPM: Constructed");
}

void SpincupMainLobbyScreenPM::handleFirstShow()
{
    Logging::debug("TourneyMainLobbyScreenPM.initHandler()");
}

} // namespace spincup
