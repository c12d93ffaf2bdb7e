#include "widgets/view/PointedArea.h"

namespace spincup {
namespace {

/// The window repeats the last hover, from where the pointer rests to the same place, whenever the items
/// under it have changed.
bool hasMoved(const QHoverEvent& event)
{
    return event.position() != event.oldPosF();
}

} // namespace

PointedArea::PointedArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
}

void PointedArea::hoverEnterEvent(QHoverEvent* event)
{
    setPointedAt(hasMoved(*event));
    event->ignore();
}

void PointedArea::hoverMoveEvent(QHoverEvent* event)
{
    if (hasMoved(*event))
        setPointedAt(true);
    event->ignore();
}

void PointedArea::hoverLeaveEvent(QHoverEvent* event)
{
    setPointedAt(false);
    event->ignore();
}

} // namespace spincup
