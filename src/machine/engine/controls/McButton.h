#pragma once

#include "platform/clips/Clip.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Text.h"

namespace spincup {

class SlotSoundCollection;

/// A button whose looks are the frames "up", "over", "down" and "inactive" of its art. A toggle button
/// that is on shows the first three with the prefix "off_".
class McButton : public Clip {
    Q_OBJECT

public:
    using ClickHandler = std::function<void(McButton&)>;

    explicit McButton(ClipArt art);

    void init(SlotSoundCollection* slotSound, ClickHandler onClick, QString soundID = {},
              bool isToggle = false);
    void destroy();

    virtual void enable();
    virtual void disable();
    /// Enables or disables a button that is not yet so.
    void setActive(bool active);
    bool isActive() const { return active_; }

    /// Makes the button deaf to the pointer, however it is enabled later.
    virtual void deactivate() { pointer_.clear(); }
    /// Undoes `deactivate` and whatever firing has done, and enables the button.
    virtual void rearm();

    /// Every click flips it, before the handler is called.
    bool toggled() const { return toggled_; }
    void setToggled(bool toggled);
    void toggle() { setToggled(!toggled_); }

    /// The text of the child "buttonText", on whichever frame.
    void setText(const QString& text);

protected:
    virtual void handleMouseOver();
    virtual void handleMouseOut();
    virtual void handleMouseDown();
    virtual void handleMouseUp();
    virtual void handleClickLocal();

    /// Calls the handler, and then plays the click sound.
    void fire();
    /// Goes to the frame for `state`, if the art has one.
    void showState(const QString& state);
    QString frameId(const QString& state) const { return isToggle_ && toggled_ ? "off_" + state : state; }
    bool isMouseOver() const { return mouseOver_; }

private:
    void listen();
    void showRest();
    void setFrameText();

    SlotSoundCollection* slotSound_ = nullptr;
    ClickHandler onClick_;
    QString soundID_;
    OptionalText changedText_;
    Watches pointer_;
    bool isToggle_ = false;
    bool toggled_ = false;
    bool active_ = true;
    bool mouseOver_ = false;
};

} // namespace spincup
