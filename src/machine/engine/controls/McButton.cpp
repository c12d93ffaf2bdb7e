/*
 * Shows a button's state as frames of its art and turns clicks into handler calls. Pointer events
 * and state changes both end in `showState` or `showRest`, which choose the frame and then put the
 * text back. The button listens from construction on, but a click does nothing until `init` has
 * given it a handler.
 */
#include "machine/engine/controls/McButton.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/clips/Graphics.h"

namespace spincup {

McButton::McButton(ClipArt art) : Clip(std::move(art))
{
    setMouseEnabled(true);
    setMouseChildren(false);
    setButtonMode(true);
    listen();
    stop();
    showRest();
}

void McButton::init(SlotSoundCollection* slotSound, ClickHandler onClick, QString soundID, bool isToggle)
{
    slotSound_ = slotSound;
    onClick_ = std::move(onClick);
    soundID_ = std::move(soundID);
    isToggle_ = isToggle;
}

void McButton::destroy()
{
    deactivate();
    onClick_ = nullptr;
}

void McButton::enable()
{
    active_ = true;
    setButtonMode(true);
    // The pointer may have arrived while the button was disabled, so the "over" look is caught up
    // here.
    if (mouseOver_)
        handleMouseOver();
    else
        showRest();
}

void McButton::disable()
{
    active_ = false;
    setButtonMode(false);
    // Art without an "inactive" frame is left showing "up" instead of an "over" or "down" look.
    showState("up");
    showRest();
}

void McButton::setActive(bool active)
{
    if (active && !active_)
        enable();
    else if (!active && active_)
        disable();
}

void McButton::rearm()
{
    // Listening twice would run each click twice and flip a toggle back. Where the button was
    // deaf, it may have missed the pointer leaving, so the old `mouseOver_` is dropped.
    if (pointer_.isEmpty()) {
        mouseOver_ = false;
        listen();
    }
    enable();
}

void McButton::setToggled(bool toggled)
{
    toggled_ = toggled;
    showRest();
}

void McButton::setText(const QString& text)
{
    // Remembered, because the text has to be set again after each change of frame.
    changedText_ = text;
    setFrameText();
}

void McButton::handleMouseOver()
{
    mouseOver_ = true;
    if (active_)
        showState("over");
}

void McButton::handleMouseOut()
{
    mouseOver_ = false;
    showRest();
}

void McButton::handleMouseDown()
{
    if (active_)
        showState("down");
}

void McButton::handleMouseUp()
{
    if (active_)
        showState("over");
    else
        showRest();
}

void McButton::handleClickLocal()
{
    if (!active_ || !onClick_)
        return;
    // Flipped first, so that the handler reads the new state.
    toggle();
    fire();
}

void McButton::fire()
{
    if (const ClickHandler onClick = onClick_) // a copy, since the call may replace the handler
        onClick(*this);
    if (slotSound_ && !soundID_.isEmpty())
        slotSound_->play(soundID_);
}

void McButton::showState(const QString& state)
{
    gotoAndStop(frameId(state));
    setFrameText();
}

void McButton::listen()
{
    pointer_.add(connect(this, &Clip::pointerEntered, this, &McButton::handleMouseOver));
    pointer_.add(connect(this, &Clip::pointerLeft, this, &McButton::handleMouseOut));
    pointer_.add(connect(this, &Clip::pointerPressed, this, &McButton::handleMouseDown));
    pointer_.add(connect(this, &Clip::pointerReleased, this, &McButton::handleMouseUp));
    pointer_.add(connect(this, &Clip::clicked, this, &McButton::handleClickLocal));
}

void McButton::showRest()
{
    gotoAndStop(active_ ? frameId("up") : "inactive");
    setFrameText();
}

void McButton::setFrameText()
{
    if (auto* field = child<TextField>("buttonText"); field && changedText_)
        field->setText(*changedText_);
}

} // namespace spincup
