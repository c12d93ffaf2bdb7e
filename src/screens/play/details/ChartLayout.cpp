/*
 * Works out a frame for each box in three passes, all run by the constructor. Each box first gets
 * its place by rank and winnings, then colliding boxes step aside if the chart has room for two
 * abreast, and last what still overlaps is moved apart in height. frames_ stays in rank order
 * throughout, which place relies on.
 */
#include "screens/play/details/ChartLayout.h"

#include "core/StaticUtils.h"

#include <algorithm>
#include <span>

namespace spincup {
namespace {

constexpr int SIDE_MARGINS = 10;
/// The least room between two boxes.
constexpr int GAP = 6;
constexpr int PITCH = ChartLayout::BOX_HEIGHT + GAP;

/// Left is -1, right is 1.
int sideOf(int index)
{
    return index % 2 == 0 ? -1 : 1;
}

/// How far apart in height two boxes have to be.
int clearance(const QRect& one, const QRect& other)
{
    return std::abs(one.x() - other.x()) < ChartLayout::BOX_WIDTH + GAP ? PITCH : 0;
}

bool collide(const QRect& one, const QRect& other)
{
    // The box itself is told apart by address, so both have to come from the same vector.
    return &one != &other && std::abs(one.y() - other.y()) < clearance(one, other);
}

// The boxes above have been placed already, so one pass is enough: at the same x, tops of 10 and
// 30 become 10 and 66.
void spreadDownwards(std::span<QRect*> topDown)
{
    for (std::size_t i = 0; i < topDown.size(); ++i) {
        QRect& frame = *topDown[i];
        for (const QRect* above : topDown.first(i))
            frame.moveTop(std::max(frame.y(), above->y() + clearance(frame, *above)));
    }
}

/// A chart that is too low for its boxes keeps them inside, though they overlap.
void spreadUpwards(std::span<QRect*> topDown, int lowest)
{
    for (std::size_t i = topDown.size(); i-- > 0;) {
        QRect& frame = *topDown[i];
        int y = std::min(frame.y(), lowest);
        for (const QRect* below : topDown.subspan(i + 1))
            y = std::min(y, below->y() - clearance(frame, *below));
        frame.moveTop(std::max(y, ChartLayout::TOP_MARGIN));
    }
}

} // namespace

ChartLayout::ChartLayout(QSize chart, const std::vector<AmountVO>& winnings) : chart_(chart)
{
    calcCoordinates(winnings);
    if (chart_.width() >= 2 * BOX_WIDTH + GAP)
        stepAside();
    spreadVertically();
}

ChartLayout::Place ChartLayout::place(int index) const
{
    const QRect& frame = frames_.at(static_cast<std::size_t>(index));
    return {frame, std::max(0, chart_.height() - frame.y() - BOX_HEIGHT)};
}

void ChartLayout::calcCoordinates(const std::vector<AmountVO>& winnings)
{
    const auto [bottom, top] = std::ranges::minmax(winnings);
    const int count = static_cast<int>(winnings.size());
    for (int index = 0; const AmountVO amount : winnings)
        frames_.emplace_back(getX(index++, count), getY(top - amount, top - bottom), BOX_WIDTH, BOX_HEIGHT);
}

int ChartLayout::getX(int index, int count) const
{
    const int room = std::max(0, chart_.width() - BOX_WIDTH);
    // In a chart 1,000 wide with 5 boxes, the room is 750 and the step 148, so the ranks stand at
    // x 375, 523, 227, 671 and 79.
    const double step = std::max(0, room - SIDE_MARGINS) / static_cast<double>(count);
    const int side = sideOf(index);
    const int steps = (index + 1) / 2;
    const int shift = count % 2 == 0 ? toInteger(step / 2) : 0;
    const int offset = toInteger(side * steps * step) - shift;
    const int half = room / 2;
    return half + (std::abs(offset) > half ? side * StaticUtils::getRandom(0, half) : offset);
}

int ChartLayout::getY(AmountVO behindLeader, AmountVO span) const
{
    // With a usable height of 200, a player 400 behind in a span of 800 stands at 10 + 100 = 110.
    // Equal winnings make the span 0 and leave all boxes at the top margin.
    return TOP_MARGIN + (span.cents > 0 ? toInteger(behindLeader.cents * usableHeight() / span.cents) : 0);
}

int ChartLayout::usableHeight() const
{
    return std::max(0, chart_.height() - TOP_MARGIN - BOX_HEIGHT - BOTTOM_MARGIN);
}

/// Colliding boxes clear the middle, so that two fit abreast. The leader keeps its place.
void ChartLayout::stepAside()
{
    // Collisions are judged by the places from before this pass, so it does not matter which box
    // moves first.
    const std::vector<QRect> wanted = frames_;
    // At a width of 1,000 the lanes start at 503 and 247. They are 256 apart, just enough to need
    // no clearance in height.
    const int rightLane = (chart_.width() + GAP) / 2;
    const int leftLane = rightLane - GAP - BOX_WIDTH;
    for (std::size_t i = 1; i < wanted.size(); ++i) {
        if (std::ranges::none_of(wanted, [&](const QRect& other) { return collide(wanted[i], other); }))
            continue;
        const int x = wanted[i].x();
        frames_[i].moveLeft(sideOf(static_cast<int>(i)) < 0 ? std::min(x, leftLane) : std::max(x, rightLane));
    }
}

void ChartLayout::spreadVertically()
{
    std::vector<QRect*> topDown;
    for (QRect& frame : frames_)
        topDown.push_back(&frame);
    // Boxes of equal height keep their rank order, so the better player ends up above.
    std::ranges::stable_sort(topDown, {}, &QRect::y);
    spreadDownwards(topDown);
    spreadUpwards(topDown, TOP_MARGIN + usableHeight());
}

} // namespace spincup
