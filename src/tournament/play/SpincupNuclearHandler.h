#pragma once

#include "platform/runtime/Timer.h"
#include "tournament/records/PlayTasks.h"

namespace spincup {

class SpincupServer;

/// Feeds the results of a Nuclear batch to the slot server one by one, pausing after each that pays.
/// Always held by a `shared_ptr`, since whoever hears of a result may stop it and let go of it.
///
/// Another answer that changes the registration's status while the batch is out or on show may come from
/// a play that the server carried out before the batch or after it, and only the server can say which: once
/// the replay has ended, it is asked how things stand.
class SpincupNuclearHandler : public std::enable_shared_from_this<SpincupNuclearHandler> {
public:
    /// `sentAt` is the `SpincupList::statusMoment()` when the batch was asked for.
    SpincupNuclearHandler(int tourneyPlayerID, SpincupServer& server,
                          std::vector<SpincupSpinResultVO> spinResults, std::uint64_t sentAt);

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
    void noteOtherAnswers();

    int tourneyPlayerID_;
    SpincupServer& server_;
    std::vector<SpincupSpinResultVO> spinResults_;
    std::size_t counter_ = 0;
    int winCountDown_ = TICKS_BEFORE_FIRST_RESULT;
    bool hasEnded_ = false;
    /// A change to the status after this `statusMoment()` came from another answer: first the moment when
    /// the batch was asked for, then the one after the result that was handed over last.
    std::uint64_t ownChangesUntil_;
    bool isInDoubt_ = false;
    Timer timer_;
};

} // namespace spincup
