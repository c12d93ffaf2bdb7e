/*
 * Hides the system pointer over a window and moves a picture in its place. moveToWindow hangs the
 * picture in the window's content item and installs the event filter, which then passes pointer
 * positions on. It runs again when the owner changes windows, and a last time on destruction.
 */
#include "machine/titles/r5dustrova/Crosshair.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <limits>

namespace spincup::titles {

Crosshair::Crosshair(const Picture& picture, QQuickItem& owner)
    : owner_(owner), picture_(picture, -QRectF({}, picture.size()).center())
{
    picture_.setObjectName("crosshair");
    picture_.setZ(std::numeric_limits<float>::max());
    connect(&owner, &QQuickItem::windowChanged, this, &Crosshair::moveToWindow);
    moveToWindow(owner.window());
}

Crosshair::~Crosshair()
{
    moveToWindow(nullptr);
}

void Crosshair::moveToWindow(QQuickWindow* window)
{
    if (window_)
        window_->removeEventFilter(this);
    // Qt stacks override cursors, so each one set must be restored once. The flag still knows of
    // it when the window itself is gone and window_ has turned null.
    if (std::exchange(hidesPointer_, window != nullptr))
        QGuiApplication::restoreOverrideCursor();
    window_ = window;
    picture_.setVisible(false);
    picture_.setParentItem(window ? window->contentItem() : nullptr);
    if (window) {
        window->installEventFilter(this);
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    }
}

void Crosshair::mouseMoveHandler(QPointF position)
{
    // The picture does not hang under the owner and so misses its scale: at half size the unit
    // square maps to a height of 0.5.
    picture_.setScale(owner_.mapRectToScene({0, 0, 1, 1}).height());
    picture_.setPosition(position);
    picture_.setVisible(true);
}

bool Crosshair::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Leave)
        mouseLeaveHandler();
    else if (event->isPointerEvent() && static_cast<QPointerEvent*>(event)->pointCount() > 0)
        mouseMoveHandler(static_cast<QPointerEvent*>(event)->point(0).scenePosition());
    return false;
}

} // namespace spincup::titles
