#pragma once

#include "platform/runtime/Timer.h"

namespace spincup {

class SlotSoundCollection;

/// How long a win takes to count: one step for each unit up to a limit, and then with its logarithm.
struct CountUpTimings {
    /// The win that takes about `maxSteps`.
    int maxWinFactor = 1000;
    int singleStepLimit = 10;
    int maxSteps = 100;
    Milliseconds stepDelayMillis = 100ms;

    int stepsFor(double win) const;
};

/// Counts a win up, step by step, to the sound of the payout.
class CountUp {
public:
    /// Is told how much has been counted. It may stop the count.
    using Step = std::function<void(double counted, bool isLast)>;

    CountUp(SlotSoundCollection& slotSound, const CountUpTimings& timings)
        : slotSound_(slotSound), timings_(timings)
    {}

    /// `winFactor` is at least 1. `onDone` follows the last step, and has to call `finish`.
    void startCountUpTimer(double winFactor, Step onStep, std::function<void()> onDone);
    /// Ends the count, whether or not it has begun, with the closing sound; nobody is told.
    void finish();
    void stop() { payoutTimer_.stop(); }

private:
    SlotSoundCollection& slotSound_;
    const CountUpTimings& timings_;
    Timer payoutTimer_;
    int step_ = 0;
};

} // namespace spincup
