/*
 * Turns an offset into an arrow's angle and into its even steps.
 */
#include "machine/titles/adorella/ArrowFlight.h"

#include <QtMath>

namespace spincup::titles {
namespace {

/// From the arrow's origin to its tip.
constexpr double ARROW_LENGTH = 90;
constexpr double DISTANCE_PER_STEP = 22;
constexpr int EXTRA_STEPS = 5;

} // namespace

double arrowRotation(QPointF offset)
{
    return offset.y() < 0 ? qRadiansToDegrees(std::atan(-offset.x() / offset.y())) : 0;
}

ArrowFlight ArrowFlight::along(QPointF offset)
{
    const double distance = std::hypot(offset.x(), offset.y());
    const double way = distance - ARROW_LENGTH;
    const int steps = static_cast<int>(way / DISTANCE_PER_STEP + EXTRA_STEPS);
    // Also catches a zero offset before the division by `distance`.
    if (steps == 0)
        return {};
    return {steps, offset * (way / distance / steps)};
}

} // namespace spincup::titles
