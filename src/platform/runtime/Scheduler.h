#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>

namespace spincup {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

/// A delay worked out in real numbers. One that is negative or no number is 0.
Milliseconds toDelay(double msecs);

/// The one source of device time, timed calls, frames and random numbers.
/// Calls run in the order of their due times, and those due together in the order they were asked for.
class Scheduler : public QObject {
    Q_OBJECT

public:
    static constexpr int FRAMES_PER_SECOND = 30;

    /// The device clock, in milliseconds since the Unix epoch. It may jump.
    virtual double nowMsecs() const = 0;
    QDateTime now() const;

    /// Time since the scheduler was made. It never jumps.
    virtual Milliseconds elapsed() const = 0;

    /// Uniform in [0, 1).
    double random();

    /// Calls `function` once after `delay`, unless `owner` has ended by then.
    void after(Milliseconds delay, const QObject* owner, std::function<void()> function);

    /// Calls `function` on a later turn of the loop, unless `owner` has ended by then.
    void post(const QObject* owner, std::function<void()> function);

    /// When the next call is due, on the scale of `elapsed`; none when nothing waits.
    std::optional<Milliseconds> nextDue() const;

protected:
    explicit Scheduler(std::uint64_t seed) : random_(seed) {}

    void runNext();
    virtual void nextDueChanged() {}

private:
    friend class FrameTicker;
    friend class ProcessScope;
    friend class Timer;

    struct Ticket {
        Milliseconds due;
        std::uint64_t serial;
        auto operator<=>(const Ticket&) const = default;
    };

    Ticket schedule(Milliseconds due, std::function<void()> function);
    void cancel(Ticket ticket);
    void dropPendingCalls();

    std::map<Ticket, std::function<void()>> calls_;
    std::uint64_t nextSerial_ = 0;
    std::mt19937_64 random_;
};

/// The scheduler of the current `ProcessScope`.
Scheduler& scheduler();

/// Follows the system's clocks, on Qt's event loop.
class SystemScheduler final : public Scheduler {
public:
    SystemScheduler();

    double nowMsecs() const override;
    Milliseconds elapsed() const override;

private:
    void nextDueChanged() override;
    void runDueCalls();

    QElapsedTimer uptime_;
    QTimer wakeUp_;
};

/// Stands still until it is stepped, so that a run is the same every time.
class SteppedScheduler final : public Scheduler {
public:
    /// Monday, 5 January 2026, 12:00:00 UTC.
    static constexpr double DEFAULT_START_MSECS = 1'767'614'400'000;

    explicit SteppedScheduler(std::uint64_t seed = 1, double startMsecs = DEFAULT_START_MSECS);

    double nowMsecs() const override;
    Milliseconds elapsed() const override { return elapsed_; }

    /// Moves on by `duration`, running each call at its own time. `advance(0ms)` runs what is due now.
    void advance(Milliseconds duration);

    /// Moves on until `count` more frames have run.
    void advanceFrames(int count);

private:
    double startMsecs_;
    Milliseconds elapsed_{0};
};

} // namespace spincup
