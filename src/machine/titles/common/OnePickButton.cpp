/*
 * Lets a field button fire once, on click or on press according to its trigger, and then holds it
 * dead until rearm. spend takes the button out of use without firing, so both a pick and a
 * restored reveal go through it.
 */
#include "machine/titles/common/OnePickButton.h"

namespace spincup::titles {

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
    // Spent first, so the button is already dead while fire runs.
    spend();
    fire();
}

void spendRevealedButtons(const BonusFieldCollection& fields)
{
    for (const auto& [fieldId, field] : fields) {
        if (auto* button = dynamic_cast<OnePickButton*>(field->button()); button && field->isRevealed())
            button->spend();
    }
}

} // namespace spincup::titles
