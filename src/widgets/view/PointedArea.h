#pragma once

#include "platform/runtime/Observable.h"

#include <QQuickItem>

namespace spincup {

/// Tells whether the player points at it. The pointer has to move over it: one that comes to lie under a
/// pointer at rest, because it appeared there or because what lay in front of it went away, is not pointed
/// at. A tap on a popup's button, say, leaves the pointer resting where that button was.
class PointedArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SPINCUP_PROPERTY(bool, pointedAt, setPointedAt, false)

public:
    explicit PointedArea(QQuickItem* parent = nullptr);

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
};

} // namespace spincup
