#pragma once

#include "machine/engine/controls/McButton.h"

namespace spincup {

/// The button of a field that stays on the board. It fires once and is then dead: deaf, and left as it looks
/// by `enable` and `disable`, until a refused pick re-arms it.
class OnePickButton : public McButton {
public:
    using McButton::McButton;

    bool dead() const { return dead_; }
    /// Makes it look and act as if it had fired.
    void spend();

    void enable() override;
    void disable() override;
    void rearm() override;

protected:
    /// Starts whatever the button shows as it fires.
    virtual void showFired() { showState("up"); }
    void fireOnce();

private:
    void handleClickLocal() override { fireOnce(); }

    bool dead_ = false;
};

/// One that fires on the press instead of the click, and plays on from "down".
class PressButton : public OnePickButton {
public:
    using OnePickButton::OnePickButton;

private:
    void showFired() override { gotoAndPlay("down"); }
    void handleMouseDown() override { fireOnce(); }
    void handleClickLocal() override {}
};

} // namespace spincup
