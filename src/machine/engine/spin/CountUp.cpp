/*
 * Spreads a win over a number of timer steps and reports the amount reached at each, while a
 * looping sound plays until finish is called.
 */
#include "machine/engine/spin/CountUp.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/runtime/Logging.h"

#include <cmath>

namespace spincup {

// With the defaults a win of 7 takes 7 steps. One of 100 takes about 70: the logarithm of 90 is
// cut to 4, that of 990 to 6, and 10 + 4 / (6 / 90) is 70.
int CountUpTimings::stepsFor(double win) const
{
    if (win <= singleStepLimit)
        return toInteger(win);
    const auto sizeOf = [this](double amount) { return std::trunc(std::log(amount - singleStepLimit)); };
    const double bigCountUpFactor = sizeOf(maxWinFactor) / (maxSteps - singleStepLimit);
    return toInteger(singleStepLimit + sizeOf(win) / bigCountUpFactor);
}

void CountUp::startCountUpTimer(double winFactor, Step onStep, std::function<void()> onDone)
{
    const int steps = std::max(timings_.stepsFor(winFactor), 1);
    const double countUpDelta = winFactor / steps;
    Logging::debug("CountUp.startCountUpTimer(): steps=", steps, ", delay=", timings_.stepDelayMillis.count(),
                   ", delta=", countUpDelta, ", win=", winFactor);
    step_ = 0;
    slotSound_.play("payoutLoop");
    payoutTimer_.startRepeating(timings_.stepDelayMillis, [=, this] {
        ++step_;
        // Multiplying instead of adding up keeps rounding errors from growing with the steps.
        onStep(countUpDelta * step_, step_ == steps);
        // The step may have stopped the count, and then the end is not reported.
        if (step_ == steps && payoutTimer_.isRunning())
            onDone();
    });
}

void CountUp::finish()
{
    stop();
    slotSound_.stop("payoutLoop");
    slotSound_.play("payoutStop");
}

} // namespace spincup
