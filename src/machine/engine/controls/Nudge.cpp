/*
 * Gives each nudge button its reel number and shows or hides the buttons together.
 */
#include "machine/engine/controls/Nudge.h"

namespace spincup {

void Nudge::init(std::vector<McButton*> mcButtons, const std::function<void(int reel)>& doNudge)
{
    buttons_ = std::move(mcButtons);
    int reel = 0;
    for (McButton* button : buttons_) {
        // `reel` is captured by value, so the second button keeps passing 1 after the loop has
        // counted on.
        buttonCollection_.addInit(concat("nudge", reel), *button,
                                  [doNudge, reel](McButton&) { doNudge(reel); });
        ++reel;
    }
    // Hidden until the nudge mode asks for them.
    setButtonsVisible(false);
}

void Nudge::destroy()
{
    setButtonsVisible(false);
    buttonCollection_.destroy();
}

void Nudge::setButtonsVisible(bool visible)
{
    for (McButton* button : buttons_)
        button->setVisible(visible);
}

} // namespace spincup
