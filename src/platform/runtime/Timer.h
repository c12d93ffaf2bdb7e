#pragma once

#include "platform/runtime/Scheduler.h"

#include <QPointer>

#include <functional>
#include <optional>

namespace spincup {

/// A restartable timer on the scheduler. Hold it as a member: it stops with its holder.
/// Its handler may stop, restart or destroy it.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Each start replaces what the timer was doing.
    void startOnce(Milliseconds delay, std::function<void()> handler);
    void startRepeating(Milliseconds period, std::function<void()> handler);
    void stop();

    /// False inside the handler of `startOnce`, true inside that of `startRepeating`.
    bool isRunning() const { return ticket_.has_value(); }

private:
    friend class FrameTicker;

    /// Gives the due time that follows a due time.
    using Rhythm = std::function<Milliseconds(Milliseconds)>;

    void start(Milliseconds due, Rhythm rhythm, std::function<void()> handler);
    void arm(Milliseconds due);
    void fire();

    QPointer<Scheduler> scheduler_;
    std::optional<Scheduler::Ticket> ticket_;
    Rhythm rhythm_;
    std::function<void()> handler_;
};

/// Calls its handler on every logical frame, thirty times a second, from the next frame on.
/// All tickers share one beat and run in the order they were started. Stop it when nothing moves.
class FrameTicker {
public:
    /// A running ticker goes on with the new handler.
    void start(std::function<void()> handler);
    void stop() { timer_.stop(); }
    bool isRunning() const { return timer_.isRunning(); }

    /// The time of the first frame later than `time`.
    static Milliseconds frameAfter(Milliseconds time);

private:
    Timer timer_;
};

} // namespace spincup
