/*
 * Opens, closes and refills the drop-down menu, and closes the window it was given.
 */
#include "shell/topmenu/TopMenuBarPM.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void TopMenuDropDownPM::setMenuData(pugi::xml_node menuXML)
{
    if (currentState() == STATE_OPEN)
        toggleState();
    if (!menuXML)
        return;
    // The nodes handed out by `menuData()` point into this document, so the reset invalidates
    // them; `menuDataChanged` tells listeners to fetch new ones. Copying keeps the items
    // independent of the document they came from.
    items_.reset();
    for (const pugi::xml_node item : menuXML.children("item"))
        items_.append_copy(item);
    Q_EMIT menuDataChanged();
}

void TopMenuDropDownPM::toggleState()
{
    if (currentState() == STATE_OPEN)
        setCurrentState(STATE_CLOSED);
    else if (currentState() == STATE_CLOSED)
        setCurrentState(STATE_OPEN);
}

void TopMenuBarPM::setWindow(QWindow* window)
{
    Logging::debug("TopMenuBarPM.window: new window = ", window ? window->title() : "null");
    window_ = window;
}

void TopMenuBarPM::closeWindow()
{
    // The `QPointer` turns null when the window is destroyed, so a late call does nothing.
    if (window_)
        window_->close();
}

} // namespace spincup
