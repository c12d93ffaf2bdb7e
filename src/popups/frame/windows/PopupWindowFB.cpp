/*
 * Puts a text popup into a QML frame that is created with the window and reads its properties.
 * Content and buttons go into items that `part` finds in the frame by object name, so those names
 * must match the QML.
 */
#include "popups/frame/windows/PopupWindowFB.h"

#include "widgets/view/Views.h"

namespace spincup {
namespace {

constexpr int CLOSE_BUTTON_WIDTH = 49;

} // namespace

PopupWindowFB::PopupWindowFB()
    : PopupWindow("ui/sounds/popup_open.ogg"),
      frame_(createView("Spincup.Popups/PopupFrame", this, this,
                        {{"width", POPUP_WIDTH}, {"height", POPUP_HEIGHT}}))
{}

PopupButton* PopupWindowFB::addButton(const QString& newLabel, const QString& buttonStyle)
{
    auto* button = new PopupButton(newLabel, buttonStyle, &part("buttonContainer"));
    button->setHeight(POPUP_BUTTON_HEIGHT);
    button->setEnabled(false);
    return button;
}

PopupButton* PopupWindowFB::addGfxCloseButton()
{
    // 800 - 49 = 751 leaves 49 units up to the right edge.
    return PopupWindow::addGfxCloseButton(POPUP_WIDTH - CLOSE_BUTTON_WIDTH);
}

void PopupWindowFB::destroy()
{
    // `childItems` returns a copy of the list, so taking buttons out of the row does not disturb
    // the loop.
    for (QQuickItem* button : part("buttonContainer").childItems())
        button->setParentItem(nullptr);
    PopupWindow::destroy();
}

QQuickItem& PopupWindowFB::part(const char* name) const
{
    return *frame_->findChild<QQuickItem*>(name);
}

} // namespace spincup
