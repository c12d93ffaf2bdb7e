/*
 * Keeps timed calls in a map ordered by due time and then by serial number, so its first entry is
 * the next to run. `after` and `post` lead to `schedule`, which tells the subclass through
 * `nextDueChanged` when a new call has become the first. The system scheduler then sets its one
 * timer for that call; the stepped one moves its own clock from call to call instead.
 */
#include "platform/runtime/Scheduler.h"

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Timer.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace spincup {

Milliseconds toDelay(double msecs)
{
    constexpr double century = 100 * 365.25 * 24 * 3600 * 1000;
    // A NaN fails the comparison and gives 0. Infinity and huge values are cut to a century, so
    // that the integer and its later sum with `elapsed` stay in range.
    return msecs > 0 ? Milliseconds(toInteger<Milliseconds::rep>(std::min(msecs, century))) : 0ms;
}

Scheduler& scheduler()
{
    return ProcessScope::scheduler();
}

QDateTime Scheduler::now() const
{
    return QDateTime::fromMSecsSinceEpoch(toInteger<qint64>(nowMsecs()), Qt::UTC);
}

double Scheduler::random()
{
    // The upper 53 of 64 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53 and never 1.
    return static_cast<double>(random_() >> 11) * 0x1p-53;
}

void Scheduler::after(Milliseconds delay, const QObject* owner, std::function<void()> function)
{
    schedule(elapsed() + std::max(delay, 0ms), guarded(owner, std::move(function)));
}

void Scheduler::post(const QObject* owner, std::function<void()> function)
{
    after(0ms, owner, std::move(function));
}

std::optional<Milliseconds> Scheduler::nextDue() const
{
    return calls_.empty() ? std::nullopt : std::optional(calls_.begin()->first.due);
}

void Scheduler::runNext()
{
    // Taken out before it runs, so the call may schedule or cancel others. The map must not be
    // empty here.
    const auto call = calls_.extract(calls_.begin());
    call.mapped()();
}

Scheduler::Ticket Scheduler::schedule(Milliseconds due, std::function<void()> function)
{
    const Ticket ticket{due, nextSerial_++};
    calls_.emplace(ticket, std::move(function));
    if (calls_.begin()->first == ticket)
        nextDueChanged();
    return ticket;
}

void Scheduler::cancel(Ticket ticket)
{
    // Extracted first: what the call has captured may cancel further calls as it ends.
    const auto call = calls_.extract(ticket);
}

void Scheduler::dropPendingCalls()
{
    while (!calls_.empty())
        cancel(calls_.begin()->first);
}

SystemScheduler::SystemScheduler() : Scheduler(std::random_device{}())
{
    uptime_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &SystemScheduler::runDueCalls);
}

double SystemScheduler::nowMsecs() const
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

Milliseconds SystemScheduler::elapsed() const
{
    return Milliseconds(uptime_.elapsed());
}

void SystemScheduler::nextDueChanged()
{
    // An overdue call gives a wait of 0. One due in 30 hours wakes the timer after 24, when
    // `runDueCalls` finds nothing to run and sets it again for the other 6.
    if (const auto due = nextDue())
        wakeUp_.start(std::clamp<Milliseconds>(*due - elapsed(), 0ms, 24h));
}

void SystemScheduler::runDueCalls()
{
    const Milliseconds turnStart = elapsed();
    // The limit is fixed before the loop, so calls that keep posting new ones hold up the event
    // loop only until the clock has passed it.
    while (nextDue().value_or(Milliseconds::max()) <= turnStart)
        runNext();
    nextDueChanged();
}

SteppedScheduler::SteppedScheduler(std::uint64_t seed, double startMsecs)
    : Scheduler(seed), startMsecs_(startMsecs)
{}

double SteppedScheduler::nowMsecs() const
{
    return startMsecs_ + static_cast<double>(elapsed_.count());
}

void SteppedScheduler::advance(Milliseconds duration)
{
    const Milliseconds end = elapsed_ + duration;
    for (;;) {
        // Done before each call is chosen, so that an owner given to `deleteLater` has ended by
        // then, even though no event loop runs in between.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const auto due = nextDue();
        if (!due || *due > end)
            break;
        // A call may itself advance the scheduler beyond this point, and the clock must not go
        // back.
        elapsed_ = std::max(elapsed_, *due);
        runNext();
    }
    elapsed_ = std::max(elapsed_, end);
}

void SteppedScheduler::advanceFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        advance(FrameTicker::frameAfter(elapsed_) - elapsed_);
}

} // namespace spincup
