#pragma once

#include "machine/engine/bonus/BonusField.h"

namespace spincup::titles {

/// A field button that fires once. It is then dead: deaf, and left as it looks by `enable` and `disable`,
/// until a refused pick re-arms it.
class OnePickButton : public McButton {
public:
    enum class Trigger { CLICK, PRESS };

    explicit OnePickButton(ClipArt art, Trigger trigger = Trigger::CLICK)
        : McButton(std::move(art)), trigger_(trigger)
    {}

    bool dead() const { return dead_; }
    /// Makes it look and act as if it had fired.
    void spend();

    void enable() override;
    void disable() override;
    void rearm() override;

protected:
    /// Starts whatever the button shows as it fires.
    virtual void showFired() { showState("up"); }

    void handleMouseDown() override;
    void handleClickLocal() override;

private:
    void fireOnce();

    Trigger trigger_;
    bool dead_ = false;
};

/// Spends the buttons of revealed fields, so that no pick is wasted on what a saved state has shown.
void spendRevealedButtons(const BonusFieldCollection& fields);

} // namespace spincup::titles
