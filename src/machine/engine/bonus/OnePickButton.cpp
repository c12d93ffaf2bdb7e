/*
 * Keeps a latch that `spend` sets, `rearm` clears, and `enable` and `disable` obey.
 */
#include "machine/engine/bonus/OnePickButton.h"

namespace spincup {

void OnePickButton::spend()
{
    if (std::exchange(dead_, true))
        return;
    deactivate();
    setButtonMode(false);
    showFired();
}

void OnePickButton::enable()
{
    if (!dead_)
        McButton::enable();
}

void OnePickButton::disable()
{
    if (!dead_)
        McButton::disable();
}

void OnePickButton::rearm()
{
    dead_ = false;
    McButton::rearm();
}

void OnePickButton::fireOnce()
{
    if (!isActive())
        return;
    // The latch is set before the click goes out, so a handler that disables all fields leaves
    // this button's look alone.
    spend();
    fire();
}

} // namespace spincup
