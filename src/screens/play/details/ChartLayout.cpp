#include "screens/play/details/ChartLayout.h"

#include "core/StaticUtils.h"

namespace spincup {
namespace {

constexpr int SIDE_MARGINS = 10;

} // namespace

ChartLayout::ChartLayout(QSize chart, std::vector<AmountVO> winnings)
    : chart_(chart), winnings_(std::move(winnings)), scale_(std::ranges::minmax(winnings_))
{}

ChartLayout::Place ChartLayout::place(int index) const
{
    const int y = getY(index);
    return {getX(index), y, std::max(0, chart_.height() - y - BOX_HEIGHT)};
}

int ChartLayout::getX(int index) const
{
    const int room = std::max(0, chart_.width() - BOX_WIDTH);
    const double step = std::max(0, room - SIDE_MARGINS) / static_cast<double>(winnings_.size());
    const int side = index % 2 == 0 ? -1 : 1;
    const int steps = (index + 1) / 2;
    const int shift = winnings_.size() % 2 == 0 ? toInteger(step / 2) : 0;
    const int offset = toInteger(side * steps * step) - shift;
    const int half = room / 2;
    return half + (std::abs(offset) > half ? side * StaticUtils::getRandom(0, half) : offset);
}

int ChartLayout::getY(int index) const
{
    const int usableHeight = std::max(0, chart_.height() - TOP_MARGIN - BOX_HEIGHT - BOTTOM_MARGIN);
    const double span = (scale_.max - scale_.min).cents;
    const double behind = (scale_.max - winnings_.at(static_cast<std::size_t>(index))).cents;
    return TOP_MARGIN + (span > 0 ? toInteger(behind * usableHeight / span) : 0);
}

} // namespace spincup
