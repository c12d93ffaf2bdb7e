/*
 * Draws each payline once, when the machine is built, and afterwards only switches its visibility.
 * Paylines keeps the lines in the order of the configuration, so a line's index gives both its
 * colour and its place for showPayline(). One timer serves all lines: when it fires, everything
 * shown is hidden together.
 */
#include "machine/engine/reels/Paylines.h"

#include "platform/runtime/Logging.h"

#include <array>

namespace spincup {
namespace {

constexpr std::array<QRgb, 5> PAYLINE_COLORS{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF};
constexpr double STROKE_WIDTH = 5;
constexpr QPoint SHADOW_SHIFT{1, 2};

QColor withAlpha(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

// Gives one point for each reel, at the middle of its cell, and one at either edge of the area,
// level with the nearest reel. With 5 reels and 3 rows on 500 x 300, a cell is 100 x 100, so reel
// 1 on row 1 is at (50, 150) and the line starts at (0, 150). `line.row()` is asked for reels from
// 1.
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

} // namespace

Payline::Payline(const PaylineConfig& definition, int numberOfRows, QSize area, QColor color)
    : definition_(definition)
{
    // course() divides by both counts, so neither may be 0. A refused line draws nothing but still
    // exists, which keeps the indexes of the lines after it.
    if (definition.rowOfReel.empty() || numberOfRows <= 0) {
        Logging::error("Payline.Payline(): Line ", definition.viewId, " has no reels or no rows to cross");
        return;
    }
    // The shadow is drawn first, so that the line covers it.
    drawPolyline(
        {course(definition, numberOfRows, area, SHADOW_SHIFT), STROKE_WIDTH, withAlpha(Qt::black, 0.3F)});
    drawPolyline({course(definition, numberOfRows, area, {}), STROKE_WIDTH, withAlpha(color, 0.7F)});
}

Paylines::Paylines(const MachineConfig& definition, QSize area)
{
    setObjectName("paylines");
    for (const PaylineConfig& line : definition.paylines) {
        // The size before the push is the index of the new line. The colours repeat after five, so
        // the sixth line takes 5 % 5 = 0, the first colour again.
        const QColor color(PAYLINE_COLORS[paylines_.size() % PAYLINE_COLORS.size()]);
        paylines_.push_back(addChild(makeOwned<Payline>(line, definition.visible, area, color)));
    }
    removePaylines();
}

void Paylines::showPayline(int index, Milliseconds duration)
{
    // A wrong index changes nothing, not even the time that the lines already shown have left.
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
    // Numbers here start at 1, unlike the indexes of showPayline(). at() throws std::out_of_range
    // for a number without a line, 0 included, since -1 turns into a huge index.
    return paylines_.at(static_cast<std::size_t>(paylineID - 1))->definition();
}

} // namespace spincup
