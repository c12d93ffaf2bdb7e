/*
 * Starts the next free or automatic spin when the machine falls idle and counts the automatic ones
 * down. The idle phase starts a timer that leads to doAutoSpin, which spins or, if the machine may
 * not spin yet, leaves the pending flag set in the model. Later changes of buttons, nudge mode or
 * bonus retry a spin that is pending without a running timer.
 */
#include "machine/engine/spin/AutoSpins.h"

#include "machine/engine/MachineParts.h"
#include "machine/engine/spin/SpinCycle.h"

namespace spincup {
namespace {

constexpr Milliseconds NORMAL_DELAY = 1000ms;
constexpr Milliseconds TURBO_DELAY = 200ms;

} // namespace

AutoSpins::AutoSpins(MachineParts& parts, SpinCycle& spinCycle)
    : parts_(parts), model_(parts.model), spinCycle_(spinCycle)
{
    connect(&model_, &MachineModel::phaseChanged, this, &AutoSpins::phaseChanged);
    connect(&model_, &MachineModel::nuclearModeChanged, this, &AutoSpins::cancel);
    for (const auto changed : {&MachineModel::externalConfigbuttonsEnabledChanged,
                               &MachineModel::nudgeModeChanged, &MachineModel::bonusDueChanged})
        connect(&model_, changed, this, &AutoSpins::resumeIfPostponed);
}

void AutoSpins::grant(int numberOfSpins)
{
    // A running series only gets its new count: its own chain goes on, and a second start here
    // would cut the pause short.
    const bool wasRunning = model_.autoSpins() > 0;
    model_.setAutoSpins(std::max(numberOfSpins, 0));
    if (wasRunning)
        return;
    model_.setAutoSpinOffered(true);
    // In nudge mode the spins are only noted as offered. The end of the nudge in SpinCycle looks
    // at that flag and at the count of 0.
    model_.setAutoSpinOn(!model_.nudgeMode());
    if (model_.nudgeMode())
        model_.setAutoSpins(0);
    else if (numberOfSpins > 0)
        doAutoSpin();
}

void AutoSpins::switchOn(bool on)
{
    model_.setAutoSpinOn(on);
    if (on && parts_.slotServer) {
        parts_.slotServer->autoSpin();
        doAutoSpin();
    }
}

void AutoSpins::doAutoSpin()
{
    // Drops a spin that is still scheduled, so that it cannot follow this one as a second start.
    cancel();
    if (!hasSpinToPlay() || model_.spinning())
        return;
    if (!model_.maySpin())
        return model_.setAutoSpinPending(true);
    // The last free spin costs an automatic one as well.
    const bool countsDown = model_.freeSpins() <= 1 && model_.autoSpins() > 0;
    spinCycle_.spin();
    // The spin may have been refused, and then nothing is counted. With 2 free and 5 automatic
    // spins, the first spin leaves 5 and the second, the last free one, leaves 4.
    if (countsDown && model_.spinning())
        countDown();
}

void AutoSpins::destroy()
{
    cancel();
    model_.setAutoSpins(0);
}

bool AutoSpins::hasSpinToPlay() const
{
    // Free spins go on even when the automatic switch is off.
    const bool wanted = model_.freeSpins() > 0 || (model_.autoSpinOn() && model_.autoSpins() > 0);
    return wanted && !model_.nuclearMode() && !model_.released();
}

Milliseconds AutoSpins::autoSpinDelay() const
{
    return model_.turboSpin() ? TURBO_DELAY : NORMAL_DELAY;
}

void AutoSpins::phaseChanged()
{
    if (model_.phase() != SpinPhase::IDLE)
        cancel();
    else if (hasSpinToPlay() && !model_.bonusDue())
        schedule(autoSpinDelay());
}

void AutoSpins::schedule(Milliseconds delay)
{
    autoSpinTimer_.startOnce(delay, [this] { doAutoSpin(); });
    // The flag is also set during the usual pause; only the stopped timer marks a spin as
    // postponed.
    model_.setAutoSpinPending(true);
}

void AutoSpins::resumeIfPostponed()
{
    // Not from inside the host's call: it may not be ready for a spin before that has returned.
    if (model_.autoSpinPending() && !autoSpinTimer_.isRunning() && model_.maySpin())
        schedule(0ms);
}

void AutoSpins::cancel()
{
    autoSpinTimer_.stop();
    model_.setAutoSpinPending(false);
}

void AutoSpins::countDown()
{
    model_.setAutoSpins(std::max(model_.autoSpins() - 1, 0));
    // The switch goes off as the last automatic spin starts, not when it ends.
    if (model_.autoSpins() == 0)
        model_.setAutoSpinOn(false);
}

} // namespace spincup
