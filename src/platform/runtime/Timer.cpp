/*
 * A timer has at most one call waiting in the scheduler, and holding its ticket is what makes it
 * count as running. `start` cancels the old call and arms a new one. `fire` gives up the ticket,
 * arms the next beat if there is a rhythm, and only then calls the handler, which can therefore
 * stop or restart the timer.
 */
#include "platform/runtime/Timer.h"

#include <algorithm>
#include <utility>

namespace spincup {
namespace {

/// Beats missed during a short stall are made up for; after a longer one the rhythm starts afresh.
constexpr Milliseconds LONGEST_CATCH_UP = 200ms;

} // namespace

void Timer::startOnce(Milliseconds delay, std::function<void()> handler)
{
    start(scheduler().elapsed() + std::max(delay, 0ms), nullptr, std::move(handler));
}

void Timer::startRepeating(Milliseconds period, std::function<void()> handler)
{
    const auto rhythm = [step = std::max(period, 1ms)](Milliseconds due) { return due + step; };
    start(rhythm(scheduler().elapsed()), rhythm, std::move(handler));
}

void Timer::stop()
{
    if (const auto ticket = std::exchange(ticket_, std::nullopt); ticket && scheduler_)
        scheduler_->cancel(*ticket);
}

void Timer::start(Milliseconds due, Rhythm rhythm, std::function<void()> handler)
{
    stop();
    scheduler_ = &scheduler();
    rhythm_ = std::move(rhythm);
    handler_ = std::move(handler);
    arm(due);
}

void Timer::arm(Milliseconds due)
{
    ticket_ = scheduler_->schedule(due, [this] { fire(); });
}

void Timer::fire()
{
    const Milliseconds due = std::exchange(ticket_, std::nullopt)->due;
    if (rhythm_) {
        const Milliseconds now = scheduler_->elapsed();
        // Counting from the due time keeps the rhythm from drifting. With a period of 50 ms, a
        // beat due at 100 but run at 180 is followed by one due at 150; run at 350, it is followed
        // by one at 400.
        arm(rhythm_(now - due > LONGEST_CATCH_UP ? now : due));
    }
    const auto handler = handler_; // a copy, since the call may replace or destroy the original
    handler();
}

void FrameTicker::start(std::function<void()> handler)
{
    // Only the handler changes, so the ticker keeps its waiting call and its place among the
    // others.
    if (timer_.isRunning())
        timer_.handler_ = std::move(handler);
    else
        timer_.start(frameAfter(scheduler().elapsed()), frameAfter, std::move(handler));
}

Milliseconds FrameTicker::frameAfter(Milliseconds time)
{
    using Frames = std::chrono::duration<Milliseconds::rep, std::ratio<1, Scheduler::FRAMES_PER_SECOND>>;
    // From 0 the frames fall at 34, 67 and 100 ms. Rounded down, the first would be 33, which
    // still lies in frame 0 and would be given again as its own successor.
    return std::chrono::ceil<Milliseconds>(std::chrono::floor<Frames>(time) + Frames(1));
}

} // namespace spincup
