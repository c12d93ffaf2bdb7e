#pragma once

#include "platform/runtime/Timer.h"
#include "tournament/lobby/StatusMoments.h"
#include "tournament/records/PlayTasks.h"

namespace spincup {

class SpincupServer;

/// Feeds the results of a Nuclear batch to the slot server one by one, pausing after each that pays.
/// Always held by a `shared_ptr`, since whoever hears of a result may stop it and let go of it.
class SpincupNuclearHandler : public std::enable_shared_from_this<SpincupNuclearHandler> {
public:
    SpincupNuclearHandler(int tourneyPlayerID, SpincupServer& server,
                          std::vector<SpincupSpinResultVO> spinResults);

    void start();
    /// Hands over all remaining results at once, and ends. Does nothing once the replay has ended.
    void stop();
    bool hasEnded() const { return hasEnded_; }

private:
    static constexpr Milliseconds TICK = 50ms;
    static constexpr int TICKS_BEFORE_FIRST_RESULT = 40;
    static constexpr int TICKS_AFTER_WIN = 5;

    void tick();
    void handOverNext();
    void end();
    const StatusMoments& moments() const;

    int tourneyPlayerID_;
    SpincupServer& server_;
    std::vector<SpincupSpinResultVO> spinResults_;
    std::size_t counter_ = 0;
    int winCountDown_ = TICKS_BEFORE_FIRST_RESULT;
    bool hasEnded_ = false;
    /// When the last result was shown, or the replay began.
    StatusMoments::Ticket shownAt_ = 0;
    /// A result has overwritten figures newer than its own: the server is asked once the replay has ended.
    bool isOvertaken_ = false;
    Timer timer_;
};

} // namespace spincup
