/*
 * Builds the paths, gradients and shadows that the widgets paint with. Fill::stops() pairs colours
 * with opacities and ratios, and vertical() and horizontal() lay those stops along one edge of a
 * box. Shapes start from roundedRect(), and ring() joins two of them into a border. A DropShadow
 * has two halves that must agree: around() reserves the room that castBy() then paints in.
 */
#include "widgets/paint/Drawing.h"

#include <QLineF>

#include <algorithm>
#include <numeric>
#include <vector>

namespace spincup {
namespace {

constexpr double LAST_RATIO = 255;

/// Replaces each of `count` opacities, `stride` bytes apart, by the mean of its neighbourhood.
void blurLine(uchar* line, int count, qsizetype stride, int radius, std::vector<int>& sums)
{
    // sums[k] holds the total of the first k values, so a window costs one subtraction and the
    // line can be overwritten in place. The divisor stays 2 * radius + 1 at the ends too, so
    // whatever lies outside counts as 0: 30, 60, 90 with radius 1 become 30, 60, 50.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i)
        sums[i + 1] = sums[i] + line[i * stride];
    for (int i = 0; i < count; ++i)
        line[i * stride] =
            (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
}

QImage blurredSilhouette(const QImage& image, int radius, const QColor& color)
{
    QImage mask = image.convertToFormat(QImage::Format_Alpha8);
    std::vector<int> sums;
    for (int y = 0; y < mask.height(); ++y)
        blurLine(mask.scanLine(y), mask.width(), 1, radius, sums);
    // Blurring the rows and then the columns equals a square blur at far less cost. Neighbours in
    // a column lie bytesPerLine() apart, which padding can make more than the width.
    for (int x = 0; x < mask.width(); ++x)
        blurLine(mask.bits() + x, mask.height(), mask.bytesPerLine(), radius, sums);

    QImage shadow = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&shadow);
    // SourceIn keeps the blurred opacity and takes the rest from the colour, whose own alpha
    // scales it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), color);
    painter.end();
    return shadow;
}

QLinearGradient linear(QPointF from, QPointF to, const QGradientStops& stops)
{
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

} // namespace

// Negative radii become 0 here, which lets operator- subtract freely: 4 less 6 gives 0, a square
// corner.
Radii::Radii(double topLeft, double topRight, double bottomRight, double bottomLeft)
    : topLeft(std::max(topLeft, 0.0)), topRight(std::max(topRight, 0.0)),
      bottomRight(std::max(bottomRight, 0.0)), bottomLeft(std::max(bottomLeft, 0.0))
{}

Radii Radii::operator-(double amount) const
{
    return {topLeft - amount, topRight - amount, bottomRight - amount, bottomLeft - amount};
}

QGradientStops Fill::stops() const
{
    const qsizetype count = colors.size();
    QGradientStops stops;
    for (qsizetype i = 0; i < count; ++i) {
        // Four colours fall on 0, 85, 170 and 255. The lower bound of 1 avoids dividing by zero
        // for a single colour, which lands on 0.
        const double even = std::round(LAST_RATIO * i / std::max<qsizetype>(count - 1, 1));
        const double ratio = ratios.size() == count ? ratios[i] : even;
        stops.append({std::clamp(ratio / LAST_RATIO, 0.0, 1.0),
                      withAlpha(colors[i], alphas.value(i, alphas.value(0)))});
    }
    // A QGradient without stops would run from black to white, so an empty Fill gets a transparent
    // one.
    return stops.isEmpty() ? QGradientStops{{0, Qt::transparent}} : stops;
}

QLinearGradient Fill::vertical(const QRectF& box) const
{
    return linear(box.topLeft(), box.bottomLeft(), stops());
}

QLinearGradient Fill::horizontal(const QRectF& box) const
{
    return linear(box.topLeft(), box.topRight(), stops());
}

QRectF DropShadow::around(const QRectF& area) const
{
    // fromPolar() counts angles anticlockwise, hence the minus sign: distance 2 at angle 90 moves
    // the shadow 2 down.
    return area | inset(area, -blur).translated(QLineF::fromPolar(distance, -angle).p2());
}

void DropShadow::castBy(QPainter& painter, const std::function<void(QPainter&)>& draw) const
{
    // The layer has the device's size and the painter's transform, so its pixels match the
    // device's one to one and can be drawn back with the transform reset. Drawing into it first
    // also lets `draw` run once for both the shadow and the shape.
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter layerPainter(&layer);
    layerPainter.setRenderHints(painter.renderHints());
    layerPainter.setTransform(painter.transform());
    draw(layerPainter);
    layerPainter.end();

    const double scale = painter.transform().m11();
    painter.save();
    painter.resetTransform();
    // Distance and blur are in the painter's units and are scaled to pixels here: at scale 2, a
    // distance of 2 is 4 pixels and a blur of 4 gives a radius of 4.
    painter.drawImage(QLineF::fromPolar(distance * scale, -angle).p2().toPoint(),
                      blurredSilhouette(layer, qRound(blur * scale / 2), color));
    painter.drawImage(0, 0, layer);
    painter.restore();
}

// Replaces the colour's own alpha instead of scaling it. The clamp lets callers pass the plain
// result of a sum, such as -0.05 or 2.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// A negative amount grows the rectangle. Too large an amount turns it inside out, for which
// roundedRect() gives an empty path.
QRectF inset(const QRectF& rect, double amount)
{
    return rect.adjusted(amount, amount, -amount, -amount);
}

QPainterPath roundedRect(const QRectF& rect, const Radii& radii)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const double longest =
        std::max({radii.topLeft + radii.topRight, radii.bottomLeft + radii.bottomRight, rect.width()});
    const double tallest =
        std::max({radii.topLeft + radii.bottomLeft, radii.topRight + radii.bottomRight, rect.height()});
    // Radii that do not fit together on a side all shrink by one factor, so the corners keep their
    // proportions. In a 40 by 22 box, radii of 30 need 60 on each side, the factor is 22 / 60 and
    // they end as 11. It cannot exceed 1, since the sides themselves take part in the maxima.
    const double fit = std::min(rect.width() / longest, rect.height() / tallest);
    // Rounds one corner clockwise; arcTo() itself draws the straight edge leading up to the arc.
    // For corners other than the top left, `inward` gives the box a negative size, which
    // normalized() puts right.
    const auto turn = [&](QPointF corner, QPointF inward, double radius, double startAngle) {
        if (radius > 0)
            path.arcTo(QRectF(corner, corner + inward * 2 * radius * fit).normalized(), startAngle, -90);
        else
            path.lineTo(corner);
    };
    path.moveTo(rect.left(), rect.top() + radii.topLeft * fit);
    turn(rect.topLeft(), {1, 1}, radii.topLeft, 180);
    turn(rect.topRight(), {-1, 1}, radii.topRight, 90);
    turn(rect.bottomRight(), {-1, -1}, radii.bottomRight, 0);
    turn(rect.bottomLeft(), {1, -1}, radii.bottomLeft, 270);
    path.closeSubpath();
    return path;
}

// A path's default odd-even rule leaves unfilled what both parts cover. An empty hole leaves the
// outline solid, while a hole reaching past the outline would be filled there.
QPainterPath ring(QPainterPath outline, const QPainterPath& hole)
{
    outline.addPath(hole);
    return outline;
}

} // namespace spincup
