/*
 * Counts the ticks of a repeating timer for a view. A change of `running` or `interval` starts the
 * count again from 0; a change of `limit` only counts at the next tick.
 */
#include "widgets/view/SchedulerTimer.h"

namespace spincup {

SchedulerTimer::SchedulerTimer(QObject* parent) : QObject(parent)
{
    connect(this, &SchedulerTimer::runningChanged, this, &SchedulerTimer::restart);
    connect(this, &SchedulerTimer::intervalChanged, this, &SchedulerTimer::restart);
}

void SchedulerTimer::restart()
{
    if (running_)
        timer_.startRepeating(Milliseconds(interval_), [this] { tick(); });
    else
        timer_.stop();
    setTicks(0);
}

void SchedulerTimer::tick()
{
    // Stops before `setTicks` tells its listeners, so that a restart from one of them is not
    // undone. With a limit of 3, the third tick stops the timer and sets 3; a limit of 0 is never
    // met.
    if (ticks_ + 1 == limit_)
        timer_.stop();
    setTicks(ticks_ + 1);
}

} // namespace spincup
