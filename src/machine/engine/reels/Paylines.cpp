#include "machine/engine/reels/Paylines.h"

#include "platform/runtime/Logging.h"

#include <array>

#include <QPainter>

namespace spincup {
namespace {

constexpr std::array<QRgb, 5> PAYLINE_COLORS{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF};
constexpr double STROKE_WIDTH = 5;
constexpr double RIM_WIDTH = 10;
constexpr double GLEAM_WIDTH = 1.2;
/// A line fades out within this distance of a symbol's middle.
constexpr double FACE_RADIUS = 47;
constexpr QPoint SHADOW_SHIFT{1, 2};

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

QPolygonF course(const PaylineConfig& line, int numberOfRows, QSize area, QPoint shift)
{
    const int numberOFReels = static_cast<int>(line.rowOfReel.size());
    const int cellWidth = area.width() / numberOFReels;
    const int cellHeight = area.height() / numberOfRows;
    const auto yOf = [&](int reel) {
        return std::clamp(line.row(reel), 0, numberOfRows) * cellHeight + cellHeight / 2 + shift.y();
    };
    QPolygonF points{QPointF(0, yOf(1))};
    for (int reel = 1; reel <= numberOFReels; ++reel)
        points.append(QPointF(toInteger(shift.x() - cellWidth / 2.0) + reel * cellWidth, yOf(reel)));
    return points << QPointF(area.width(), yOf(numberOFReels));
}

void clearFace(QPainter& painter, QPointF face)
{
    QRadialGradient fade(face, FACE_RADIUS);
    fade.setStops({{0.78, Qt::black}, {1, Qt::transparent}});
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawEllipse(face, FACE_RADIUS, FACE_RADIUS);
}

QImage withoutFaces(QImage line, const QRectF& area, const QPolygonF& faces)
{
    if (line.isNull())
        return line;
    QPainter painter(&line);
    painter.scale(line.width() / area.width(), line.height() / area.height());
    painter.translate(-area.topLeft());
    for (const QPointF face : faces)
        clearFace(painter, face);
    painter.end();
    return line;
}

} // namespace

Payline::Payline(const PaylineConfig& definition, int numberOfRows, QSize area, QColor color)
    : definition_(definition)
{
    if (definition.rowOfReel.empty() || numberOfRows <= 0) {
        Logging::error("Payline.Payline(): Line ", definition.viewId, " has no reels or no rows to cross");
        return;
    }
    const QPolygonF points = course(definition, numberOfRows, area, {});
    faces_ = points.sliced(1, points.size() - 2);
    drawPolyline({points, RIM_WIDTH, withAlpha(color.darker(160), 0.75F)});
    drawPolyline(
        {course(definition, numberOfRows, area, SHADOW_SHIFT), STROKE_WIDTH, withAlpha(Qt::black, 0.3F)});
    drawPolyline({points, STROKE_WIDTH, withAlpha(color, 0.7F)});
    drawPolyline({points, GLEAM_WIDTH, withAlpha(Qt::white, 0.5F)});
}

Picture Payline::rasterize() const
{
    return {[line = Shape::rasterize(), area = bounds(), faces = faces_] {
                return withoutFaces(line.image(), area, faces);
            },
            bounds().size()};
}

Paylines::Paylines(const MachineConfig& definition, QSize area)
{
    setObjectName("paylines");
    for (const PaylineConfig& line : definition.paylines) {
        const QColor color(PAYLINE_COLORS[paylines_.size() % PAYLINE_COLORS.size()]);
        paylines_.push_back(addChild(makeOwned<Payline>(line, definition.visible, area, color)));
    }
    removePaylines();
}

void Paylines::showPayline(int index, Milliseconds duration)
{
    if (index < 0 || index >= std::ssize(paylines_))
        return;
    paylines_[static_cast<std::size_t>(index)]->setVisible(true);
    showTimer_.startOnce(duration, [this] { removePaylines(); });
}

void Paylines::showPaylineClear(int index, Milliseconds duration)
{
    removePaylines();
    showPayline(index, duration);
}

void Paylines::removePaylines()
{
    showTimer_.stop();
    for (Payline* line : paylines_)
        line->setVisible(false);
}

void Paylines::setShownWhenMade(bool shownWhenMade)
{
    for (Payline* line : paylines_)
        line->setShownWhenMade(shownWhenMade);
}

const PaylineConfig& Paylines::getDefinition(int paylineID) const
{
    return paylines_.at(static_cast<std::size_t>(paylineID - 1))->definition();
}

} // namespace spincup
