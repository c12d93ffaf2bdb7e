/*
 * Polls for the winnings to beat with a single timer, which serves both the next planned request
 * and the repeat of an unanswered one. An answer arrives as a signal of the active tournament, is
 * stamped with its time and published, and sets the timer anew. Stopping updates stops the timer,
 * but answers are still taken in.
 */
#include "screens/play/scorebar/WinboxRefresh.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "tournament/lobby/LobbyEvents.h"

namespace spincup {

WinboxRefresh::WinboxRefresh()
    : interval_(periodSetting("UPDATE_TIMER_INTERVAL_MYSTATS", UPDATE_TIMER_INTERVAL_DELAY))
{}

void WinboxRefresh::setActiveTourney(TourneyPtr tourney)
{
    if (!assign(activeTourney_, std::move(tourney)))
        return;
    // Drops the former tournament's connection, so that its late answers are not taken for the new
    // one's.
    tourneyWatch_.clear();
    if (activeTourney_)
        tourneyWatch_.add(connect(activeTourney_.get(), &SpincupVO::winboxDataChanged, this,
                                  &WinboxRefresh::takeWinboxData));
    if (runUpdates_)
        setUpdateTimer();
}

void WinboxRefresh::setRunUpdates(bool run)
{
    Logging::debug("SpincupMyStatsView set runUpdates ", run ? "on" : "off");
    Logging::debug(run ? "SpincupMyStatsView.startUpdates() for " : "SpincupMyStatsView.stopUpdates() for ",
                   activeTourney_ ? activeTourney_->name() : "");
    runUpdates_ = run;
    if (run)
        setUpdateTimer();
    else
        updateTimer_.stop();
}

void WinboxRefresh::takeWinboxData()
{
    // Stamped before the timer is set, since the wait is counted from this time.
    lastDataTime_ = scheduler().now();
    setDynamicPrizeData(activeTourney_->winboxData());
    if (runUpdates_)
        setUpdateTimer();
}

void WinboxRefresh::setUpdateTimer()
{
    updateTimer_.stop();
    if (!activeTourney_)
        return;
    // Data of another tournament counts as none, so a switch asks at once.
    const bool holdsItsData =
        dynamicPrizeData_ && dynamicPrizeData_->tourneyID == activeTourney_->tourneyID();
    // With an interval of 10 s and data 4 s old, 6 s remain. A negative wait means the data is
    // overdue.
    const Milliseconds wait = interval_ - Milliseconds(lastDataTime_.msecsTo(scheduler().now()));
    if (!holdsItsData || wait < 0ms)
        return requestWinboxData();
    if (toDelay(activeTourney_->getRemainingTime()) < wait)
        return;
    updateTimer_.startOnce(wait, [this] { requestWinboxData(); });
    Logging::debug("SpincupMyStatsView.setUpdateTimer(): Next update in : ",
                   StaticUtils::formatSeconds(wait / 1.0s));
}

void WinboxRefresh::requestWinboxData()
{
    if (!activeTourney_)
        return;
    SpincupGetWinboxDataEvent(activeTourney_->tourneyID()).dispatch();
    // Repeats until an answer, a stop or a change of tournament resets the timer.
    updateTimer_.startOnce(UPDATE_TIMER_ERROR_DELAY, [this] { requestWinboxData(); });
}

} // namespace spincup
