#pragma once

#include <QPointF>

namespace spincup::titles {

/// The rotation, in degrees, of an arrow that points along `offset`. It never points below the horizontal,
/// but straight up instead.
double arrowRotation(QPointF offset);

/// The even steps that take an arrow along `offset`, until its tip is at the far end.
struct ArrowFlight {
    static ArrowFlight along(QPointF offset);

    /// The steps that are left, and what each covers.
    int arrowCounter = 0;
    QPointF arrowVector;
};

} // namespace spincup::titles
