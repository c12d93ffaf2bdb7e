#pragma once

#include "machine/engine/MachineDisplay.h"
#include "machine/engine/controls/BetSelector.h"
#include "machine/engine/controls/HoldButtons.h"
#include "machine/engine/reels/ReelCollection.h"
#include "machine/engine/sound/SlotSoundCollection.h"
#include "machine/engine/spin/WinLoop.h"

namespace spincup {

/// What a machine is made of. Those who run it, from the spin cycle to the buttons, share these.
struct MachineParts {
    MachineParts(const Clip& root, MachineLayout cabinet) : art(root), layout(std::move(cabinet)) {}

    /// Shows the free spins that are owed; while it does, the reels sound different.
    void showFreeSpins(int count) { allReels.setFreespinMode(display.showFreeSpins(count)); }

    const MachineArt art;
    const MachineLayout layout;
    MachineConfig config;
    SlotOptions options;
    /// Null before the host has come and after `destroy`. Any call on it may destroy the machine.
    ISlotServer* slotServer = nullptr;

    MachineModel model;
    BetSelector bet{model};
    SlotSoundCollection slotSound;
    ReelCollection allReels{slotSound, layout.reels.numberOfReels};
    HoldButtons holds{slotSound};
    MachineDisplay display{art, layout, model};
    WinLoop winLoop{*this};
};

} // namespace spincup
