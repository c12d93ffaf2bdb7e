/*
 * Maps position, rotation and a scale for each axis onto the item's transform. An equal scale goes
 * to the item itself; the first unequal one makes a `Stretch`, which carries the scale from then
 * on.
 */
#include "platform/clips/DisplayObject.h"

#include "platform/clips/Clip.h"

#include <QMatrix4x4>

namespace spincup {

/// Scales the two axes apart, which an item cannot. It acts after the item's rotation, so it has to undo that
/// first.
class DisplayObject::Stretch : public QQuickTransform {
public:
    explicit Stretch(DisplayObject& object) : QQuickTransform(&object), object_(object)
    {
        appendToItem(&object);
    }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override
    {
        // The item multiplies its own rotation R in after this matrix, so R S R⁻¹ followed by R
        // leaves R S, the order that `toParent` builds.
        const auto angle = static_cast<float>(object_.rotation());
        matrix->rotate(angle, 0, 0, 1);
        matrix->scale(static_cast<float>(object_.scaleX_), static_cast<float>(object_.scaleY_));
        matrix->rotate(-angle, 0, 0, 1);
    }

private:
    const DisplayObject& object_;
};

DisplayObject::DisplayObject()
{
    setTransformOrigin(TopLeft);
}

Clip* DisplayObject::parentClip() const
{
    return qobject_cast<Clip*>(parentItem());
}

void DisplayObject::setVisible(bool visible)
{
    visible_ = visible;
    QQuickItem::setVisible(visible);
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    if (scaleX == scaleX_ && scaleY == scaleY_)
        return;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    if (!stretch_ && scaleX != scaleY)
        stretch_ = new Stretch(*this);
    // Beside a `Stretch` the item's own scale stays 1, or the two would multiply: after (2, 3), a
    // call with (2, 2) would show 4.
    QQuickItem::setScale(stretch_ ? 1 : scaleX);
    if (stretch_)
        stretch_->update();
}

void DisplayObject::setPose(const Pose& pose)
{
    setPosition({pose.x, pose.y});
    setRotation(pose.rotation);
    setScale(pose.scaleX, pose.scaleY);
    setOpacity(pose.alpha);
}

QTransform DisplayObject::toParent() const
{
    return QTransform::fromTranslate(x(), y()).rotate(rotation()).scale(scaleX_, scaleY_);
}

} // namespace spincup
