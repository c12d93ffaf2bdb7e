#include "machine/titles/common/OnePickButton.h"

namespace spincup::titles {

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

void OnePickButton::handleMouseDown()
{
    if (trigger_ == Trigger::PRESS)
        fireOnce();
    else
        McButton::handleMouseDown();
}

void OnePickButton::handleClickLocal()
{
    if (trigger_ == Trigger::CLICK)
        fireOnce();
}

void OnePickButton::fireOnce()
{
    if (!isActive())
        return;
    dead_ = true;
    deactivate();
    setButtonMode(false);
    showFired();
    fire();
}

} // namespace spincup::titles
