/*
 * Runs one list's refresh cycle on a single one-shot timer. A request arms a retry, arriving
 * details replace that retry with a wait for the next refresh, and the refresh is again a request.
 * Stopping the updates cancels whichever of the two is pending.
 */
#include "tournament/lobby/SpincupTopRankList.h"

#include "core/ISettingsSource.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/lobby/SpincupVO.h"

namespace spincup {

void SpincupTopRankList::runUpdates()
{
    updatesRunning_ = true;
    setTopRankUpdateTimer();
}

void SpincupTopRankList::stopUpdates()
{
    updatesRunning_ = false;
    rankTimer_.stop();
}

void SpincupTopRankList::setStatusDetails(StatusDetailsPtr details)
{
    status_ = std::move(details);
    RankList best = status_ ? status_->topRanks : RankList();
    // The details may carry more ranks than this list shows, so only its own copy is cut.
    if (std::ssize(best) > playerCount_)
        best.resize(static_cast<std::size_t>(playerCount_));
    topList_.refresh(std::move(best));

    // This drops the pending retry, even when updates are not running and nothing is armed in its
    // place.
    rankTimer_.stop();
    if (updatesRunning_)
        setTopRankUpdateTimer();
}

void SpincupTopRankList::requestTopRankList()
{
    SpincupStatusDetailsEvent(tourney_.tourneyID(), playerCount_, true).dispatch();
    requestAfter(UPDATE_TIMER_ERROR_DELAY);
}

Milliseconds SpincupTopRankList::updateTimerInterval() const
{
    switch (playerCount_) {
    case 10: return periodSetting("UPDATE_TIMER_INTERVAL_DELAY_10", UPDATE_TIMER_INTERVAL_DELAY_10);
    case 25: return periodSetting("UPDATE_TIMER_INTERVAL_DELAY_25", UPDATE_TIMER_INTERVAL_DELAY_25);
    default: return periodSetting("UPDATE_TIMER_INTERVAL_DELAY_100", UPDATE_TIMER_INTERVAL_DELAY_100);
    }
}

void SpincupTopRankList::setTopRankUpdateTimer()
{
    if (!status_ || status_->tourneyID != tourney_.tourneyID())
        return requestTopRankList();
    // The wait counts from the details' own timestamp: with a 60 s interval, details 20 s old
    // leave 40 s.
    const Milliseconds age(status_->timestamp.msecsTo(scheduler().now()));
    const Milliseconds wait = updateTimerInterval() - age;
    if (wait < 0ms)
        return requestTopRankList();
    // Near the end the sooner moment wins: 12 s remaining plus 5 s gives 17 s instead of 40 s.
    requestAfter(std::min(wait, toDelay(tourney_.getRemainingTime()) + UPDATE_TIMER_ADDED_DELAY));
}

void SpincupTopRankList::requestAfter(Milliseconds delay)
{
    rankTimer_.startOnce(delay, [this] { requestTopRankList(); });
}

} // namespace spincup
