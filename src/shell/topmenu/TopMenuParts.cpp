/*
 * Derives the tooltip, the back action and the title from the screen table and the current index;
 * the button stores its action until a click emits it.
 */
#include "shell/topmenu/TopMenuParts.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void TopMenuBackButton::updateToolTip(const ScreenTable& screenDetails, int screenIndex)
{
    const ScreenVO* screen = getScreen(screenDetails, screenIndex);
    const bool isHome = screenIndex == 0;
    // Index 0 is home and gets an empty tooltip, but its back action, if it has one, is still
    // stored below.
    const ScreenVO* target = screen && !isHome ? getScreen(screenDetails, screen->backLinkIndex) : nullptr;
    backLinkAction_ = screen ? screen->backLinkAction : std::nullopt;
    setToolTipString(target ? "Back to " + target->name : QString());
}

void TopMenuBackButton::clickHandler()
{
    Logging::debug("TopMenuBackButton.clickHandler()");
    if (backLinkAction_)
        Q_EMIT topMenuBarAction({*backLinkAction_});
}

void TopMenuStatusBar::updateName(const ScreenTable& screenDetails, int screenIndex)
{
    const ScreenVO* screen = getScreen(screenDetails, screenIndex);
    setScreenName(screen ? screen->name : QString());
}

} // namespace spincup
