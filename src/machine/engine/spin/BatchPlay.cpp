/*
 * Shows results that arrive already played, each settled within one call. The model's nuclear flag
 * switches the mode: entering disables the holds, makes lines and status show at once and sounds
 * the alarm, and leaving undoes this. Each result updates the model first, then sounds and lines,
 * and last the host.
 */
#include "machine/engine/spin/BatchPlay.h"

#include "machine/engine/MachineParts.h"

namespace spincup {

BatchPlay::BatchPlay(MachineParts& parts) : parts_(parts)
{
    connect(&parts.model, &MachineModel::nuclearModeChanged, this,
            [this] { parts_.model.nuclearMode() ? enter() : leave(); });
}

// Payout and balance must be present, since both are dereferenced; findProblem tests for that.
void BatchPlay::finishNuclearModeSpinResult(const SpinResultPtr& result)
{
    MachineModel& model = parts_.model;
    model.setWinAmount(*result->payout);
    model.setWinCredits(result->credits);
    model.setCredits(*result->balance);
    // The spin just played is taken off before the won ones are added: a result with three free
    // spins makes -1 and then +3.
    model.addFreeSpins(-1);
    model.addFreeSpins(result->freeSpins);
    parts_.showFreeSpins(0);
    playSounds(result->payout->cents > 0);
    parts_.winLoop.showBatchResult(*result);
    if (parts_.slotServer)
        parts_.slotServer->spinDone(result);
}

void BatchPlay::enter()
{
    parts_.showFreeSpins(0);
    parts_.holds.disable();
    // Results follow each other faster than the eye: what changes with each need not hold a frame back.
    parts_.winLoop.setLinesShownWhenMade(true);
    parts_.display.setStatusShownWhenMade(true);
    parts_.display.showNuclearAnim(true);
    parts_.slotSound.play("nuclearAlarm");
    parts_.slotSound.stop("bonusAmbient");
}

void BatchPlay::leave()
{
    parts_.holds.changeCoinSizeOrCoins(parts_.model.bet());
    parts_.winLoop.setLinesShownWhenMade(false);
    parts_.display.setStatusShownWhenMade(false);
    parts_.slotSound.stop("nuclearAlarm");
    parts_.slotSound.stop("payoutLoop");
    if (parts_.display.showNuclearAnim(false))
        parts_.slotSound.play("payoutStop");
}

void BatchPlay::playSounds(bool pays)
{
    SlotSoundCollection& sounds = parts_.slotSound;
    // Silences the previous result, or the alarm before the first one, so that sounds do not pile
    // up.
    for (const char* id : {"nuclearAlarm", "nuclearWin", "nuclearReelStop"})
        sounds.stop(id);
    // Play is false only for an unregistered id, so a machine without sounds of its own for this
    // mode falls back to the ordinary ones.
    if (!sounds.play(pays ? "nuclearWin" : "nuclearReelStop"))
        sounds.play(pays ? "smallWin" : "reelStop");
}

} // namespace spincup
