/*
 * Tracks one outstanding need for fresh statuses and drives requests until an answer satisfies it.
 * Tickets decide which answers count: those of requests older than the need are ignored. A loss
 * schedules a retry, and each request passes through the hold, which merges those made meanwhile
 * into one.
 */
#include "tournament/lobby/StatusCatchUp.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "tournament/lobby/SpincupList.h"

#include <algorithm>

namespace spincup {

void StatusCatchUp::start(std::optional<double> tourneyID)
{
    if (tourneyID) {
        const double session = mainModel().sessionID();
        // Tournaments gathered under another session are discarded; within the same session they
        // add up.
        if (!pending_ || pending_->sessionID != session)
            pending_ = Pending{.sessionID = session};
        pending_->tourneyIDs.insert(*tourneyID);
        // Asking for a list advances the count first, so at count 7 the next list holds at least
        // ticket 8, and lists already under way do not qualify.
        pending_->firstRequest = list_.moments().now() + 1;
        delay_ = FIRST_DELAY;
        retry_.stop();
    }
    ask();
}

void StatusCatchUp::answered(StatusMoments::Ticket request)
{
    if (!concerns(request))
        return;
    pending_.reset();
    retry_.stop();
}

void StatusCatchUp::listed(StatusMoments::Ticket request)
{
    const auto isOvertaken = [&](double tourneyID) {
        return list_.moments().isNewerThanList(tourneyID, request) ||
               list_.moments().hasPowerUpsNewerThanList(tourneyID, request);
    };
    if (concerns(request) && std::ranges::any_of(pending_->tourneyIDs, isOvertaken))
        lost(request);
    else
        answered(request);
}

void StatusCatchUp::lost(StatusMoments::Ticket request)
{
    // A retry already scheduled covers further losses, which therefore do not lengthen the delay.
    if (!concerns(request) || retry_.isRunning())
        return;
    Logging::info("StatusCatchUp.lost(): Asking for the statuses again in ", delay_.count(), " ms");
    retry_.startOnce(delay_, [this] { askAgain(); });
    // Successive waits are 1, 2, 4 and then 4 s, until start sets the delay back.
    delay_ = std::min(2 * delay_, LONGEST_DELAY);
}

void StatusCatchUp::release()
{
    isHeld_ = false;
    if (std::exchange(isDue_, false))
        ask();
}

void StatusCatchUp::ask()
{
    if (isHeld_)
        isDue_ = true;
    else
        list_.requestMyTourneyList();
}

void StatusCatchUp::askAgain()
{
    // The check reads pending_, which is set whenever the retry fires, because an answer clears
    // both together.
    if (isStillNeeded())
        ask();
    else
        pending_.reset();
}

/// Whoever has logged in since may be another player, and a tournament that is over has no figures to show.
bool StatusCatchUp::isStillNeeded() const
{
    const MainModel& model = mainModel();
    return model.isLoggedIn() && model.sessionID() == pending_->sessionID &&
           std::ranges::any_of(pending_->tourneyIDs, [this](double id) { return isRunning(id); });
}

bool StatusCatchUp::isRunning(double tourneyID) const
{
    // A tournament the list no longer finds counts as over.
    const TourneyPtr tourney = list_.getTourneyFromId(tourneyID);
    return tourney && !tourney->tourneyEnded() && tourney->getRemainingTime() > 0;
}

} // namespace spincup
