#pragma once

#include "widgets/style/Style.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace spincup {

/// The radii of a rectangle's corners.
struct Radii {
    Radii(double all = 0) : Radii(all, all, all, all) {}
    Radii(double topLeft, double topRight, double bottomRight, double bottomLeft);

    /// No radius falls below 0.
    Radii operator-(double amount) const;

    double topLeft, topRight, bottomRight, bottomLeft;
};

/// The stops of a gradient. Ratios run from 0 to 255 and are spread evenly unless there is one per colour;
/// a single opacity holds for every colour.
struct Fill {
    Colors colors;
    Numbers alphas{1};
    Numbers ratios;

    QGradientStops stops() const;
    QLinearGradient vertical(const QRectF& box) const;
    QLinearGradient horizontal(const QRectF& box) const;
};

struct DropShadow {
    double distance = 4;
    double angle = 45; ///< in degrees, clockwise from the right
    QColor color = Qt::black;
    double blur = 4;

    /// `area` with room for the shadow that it casts.
    QRectF around(const QRectF& area) const;
    /// Paints the shadow of what `draw` paints, and then that itself.
    void castBy(QPainter& painter, const std::function<void(QPainter&)>& draw) const;
};

QColor withAlpha(QColor color, double alpha);
QRectF inset(const QRectF& rect, double amount);
QPainterPath roundedRect(const QRectF& rect, const Radii& radii);
QPainterPath ring(QPainterPath outline, const QPainterPath& hole);

} // namespace spincup
