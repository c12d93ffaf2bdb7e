#pragma once

#include "platform/clips/format/MovieData.h"

#include <QQuickItem>

class QPainter;

namespace spincup {

class Clip;

/// Anything in a tree of clips. It draws around its origin, so its measures are `bounds`, not the item's
/// size. Position, rotation and opacity are the item's own.
class DisplayObject : public QQuickItem {
    Q_OBJECT

public:
    QString name() const { return objectName(); }
    Clip* parentClip() const;

    /// The object's own flag; `isVisible` is also false while an ancestor is hidden.
    bool visible() const { return visible_; }
    void setVisible(bool visible);

    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double both) { setScale(both, both); }
    void setScale(double scaleX, double scaleY);
    void setPose(const Pose& pose);

    /// What the content covers, in the object's own coordinates and in its parent's.
    virtual QRectF bounds() const = 0;
    QRectF boundsInParent() const { return toParent().mapRect(bounds()); }
    QTransform toParent() const;

    /// Whether visible content lies at `point`.
    virtual bool covers(QPointF point) const { return bounds().contains(point); }

    /// Draws the content in its own coordinates, without a window.
    virtual void paint(QPainter& painter) const = 0;

protected:
    DisplayObject();

private:
    class Stretch;

    Stretch* stretch_ = nullptr;
    double scaleX_ = 1;
    double scaleY_ = 1;
    bool visible_ = true;
};

} // namespace spincup
