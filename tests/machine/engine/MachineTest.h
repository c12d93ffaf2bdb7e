#pragma once

#include "support/ScopedTest.h"
#include "support/Wave.h"
#include "support/machine/HostedMachine.h"
#include "support/machine/Listening.h"

namespace spincup {

/// A test that plays one machine under a scripted host.
class MachineTest : public ScopedTest {
protected:
    HostedMachine& load(const QString& title) { return machine.emplace(title); }
    HostedMachine& open(const QString& title, SlotOptions options = HostedMachine::TOURNAMENT)
    {
        return load(title).start(options);
    }

    void set(const char* name, const QString& value)
    {
        EXPECT_TRUE(machine->slot().setProperty(name, value));
    }
    QString get(const char* name) const { return toText(machine->slot().getProperty(name)); }
    bool isActive(const QString& button) const { return machine->find<McButton>(button)->isActive(); }
    bool canPressSpin() const { return isActive("buttonpanel.btn_spin"); }

    /// Registers a sound that takes exactly that long.
    void addSound(const QString& id, Milliseconds length)
    {
        machine->slot().slotSound().addSound(id,
                                             Sound::fromBytes(wave(static_cast<int>(length.count())), id));
    }

    /// Whether the clock has nothing left to do, once the sounds that were fading have gone.
    bool comesToRest()
    {
        clock.advance(2s);
        machine->stage.settle();
        return !clock.nextDue() && soundsPlaying().isEmpty();
    }

    std::optional<HostedMachine> machine;
};

} // namespace spincup
