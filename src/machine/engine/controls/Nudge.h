#pragma once

#include "machine/engine/controls/ButtonCollection.h"

namespace spincup {

/// The nudge buttons, one for each reel.
class Nudge {
public:
    explicit Nudge(SlotSoundCollection& slotSound) : buttonCollection_(slotSound) {}

    /// `doNudge` is given the reel of the button that was pressed, from 0.
    void init(std::vector<McButton*> mcButtons, const std::function<void(int reel)>& doNudge);
    void destroy();

    bool hasButtons() const { return !buttons_.empty(); }
    void setButtonsVisible(bool visible);

private:
    ButtonCollection buttonCollection_;
    std::vector<McButton*> buttons_;
};

} // namespace spincup
