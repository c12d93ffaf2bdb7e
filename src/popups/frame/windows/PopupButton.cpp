/*
 * Wraps a button view: its clicks are passed on as the item's own, while label and size are handed
 * down to it.
 */
#include "popups/frame/windows/PopupButton.h"

#include "widgets/view/Views.h"

namespace spincup {

PopupButton::PopupButton(const QString& label, const QString& styleName, QQuickItem* parent)
    : QQuickItem(parent), view_(createView("Spincup.Widgets/Button", this, {{"styleName", styleName}}))
{
    // The view is known here only as a QQuickItem, so its signal is named by text and checked at
    // run time.
    connect(view_, SIGNAL(clicked()), this, SIGNAL(clicked()));
    setLabel(label);
}

void PopupButton::setLabel(const QString& label)
{
    setObjectName(label.isEmpty() ? "close" : label);
    view_->setProperty("text", label);
    // Read after the text is set, since the label may change the size the view asks for.
    setImplicitSize(view_->implicitWidth(), view_->implicitHeight());
}

void PopupButton::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    view_->setSize(now.size());
}

} // namespace spincup
