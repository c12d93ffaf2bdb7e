#pragma once

#include "platform/runtime/Timer.h"

namespace spincup {

class MachineModel;
class SpinCycle;
struct MachineParts;

/// Chains automatic and free spins. One that falls due while the machine may not spin waits until it may.
class AutoSpins : public QObject {
public:
    AutoSpins(MachineParts& parts, SpinCycle& spinCycle);

    /// The host gives `numberOfSpins`, in place of any that are left.
    void grant(int numberOfSpins);
    /// The player has pressed the button.
    void switchOn(bool on);
    /// Starts the next free or automatic spin, if there is one, without the usual pause.
    void doAutoSpin();
    void destroy();

private:
    bool hasSpinToPlay() const;
    Milliseconds autoSpinDelay() const;
    void phaseChanged();
    void schedule(Milliseconds delay);
    void resumeIfPostponed();
    void cancel();
    void countDown();

    MachineParts& parts_;
    MachineModel& model_;
    SpinCycle& spinCycle_;
    Timer autoSpinTimer_;
};

} // namespace spincup
