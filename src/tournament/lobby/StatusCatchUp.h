#pragma once

#include "platform/runtime/Timer.h"
#include "tournament/lobby/StatusMoments.h"

#include <optional>
#include <set>

namespace spincup {

class SpincupList;

/// Asks for the player's statuses after an answer that would have changed one of them was lost, and asks
/// again, after a growing delay, while no answer comes back. It gives up once the player has logged out, or
/// once every tournament that it asks for has ended.
class StatusCatchUp {
public:
    static constexpr Milliseconds FIRST_DELAY = 1s;
    static constexpr Milliseconds LONGEST_DELAY = 4s;

    explicit StatusCatchUp(const SpincupList& list) : list_(list) {}

    /// Asks now. Without a tournament, whose end would end the asking, it asks only this once.
    void start(std::optional<double> tourneyID);
    /// The server has answered the request for the statuses that holds that ticket, with the statuses or with
    /// a refusal.
    void answered(StatusMoments::Ticket request);
    /// The server has answered that request with the statuses. A status that another answer has changed since
    /// keeps what it shows, and the server may have built the list before that answer's play; power-ups that
    /// a purchase has changed since are kept too, and the server may have used one after the sale: while it
    /// concerns a tournament asked for, it is asked again.
    void listed(StatusMoments::Ticket request);
    /// That request, or its answer, has been lost.
    void lost(StatusMoments::Ticket request);
    /// While it is held, as by a Nuclear replay whose remaining results would overwrite a newer list, a
    /// request waits; on release, one goes out if any was due.
    void hold() { isHeld_ = true; }
    void release();

private:
    struct Pending {
        double sessionID = 0;
        std::set<double> tourneyIDs;
        /// The first request sent after the answer was lost.
        StatusMoments::Ticket firstRequest = 0;
    };

    bool concerns(StatusMoments::Ticket request) const
    {
        return pending_ && request >= pending_->firstRequest;
    }
    void ask();
    void askAgain();
    bool isStillNeeded() const;
    bool isRunning(double tourneyID) const;

    const SpincupList& list_;
    std::optional<Pending> pending_;
    Milliseconds delay_ = FIRST_DELAY;
    bool isHeld_ = false;
    bool isDue_ = false;
    Timer retry_;
};

} // namespace spincup
