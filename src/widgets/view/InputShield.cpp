/*
 * Stacks the item above its siblings and turns on mouse, touch and hover events, which an item
 * does not get by default, so that the accepting handlers are called.
 */
#include "widgets/view/InputShield.h"

#include <limits>

namespace spincup {

InputShield::InputShield(QQuickItem* parent) : QQuickItem(parent)
{
    setZ(std::numeric_limits<qreal>::max());
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
}

} // namespace spincup
