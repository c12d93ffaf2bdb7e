#include "screens/play/details/ChartLayout.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

using testing::Each;
using testing::ElementsAre;
using Place = ChartLayout::Place;
using ChartLayoutTest = ScopedTest;

std::vector<int> measure(int Place::*part, QSize chart, const std::vector<double>& cents)
{
    const ChartLayout layout(chart, std::vector<AmountVO>(cents.begin(), cents.end()));
    std::vector<int> values;
    for (int index = 0; index < std::ssize(cents); ++index)
        values.push_back(layout.place(index).*part);
    return values;
}

TEST_F(ChartLayoutTest, FansTheBoxesOutFromTheMiddle)
{
    const auto xOf = [](std::size_t count) {
        return measure(&Place::x, {600, 400}, std::vector(count, 1.0));
    };
    EXPECT_THAT(xOf(10), ElementsAre(158, 192, 124, 226, 90, 260, 56, 294, 22, 328));
    EXPECT_THAT(xOf(9), ElementsAre(175, 212, 138, 250, 100, 288, 62, 326, 24));
    EXPECT_THAT(xOf(1), ElementsAre(175));
}

TEST_F(ChartLayoutTest, RaisesABoxByItsWinnings)
{
    EXPECT_THAT(measure(&Place::y, {600, 400}, {10000, 5500, 1000}), ElementsAre(10, 178, 347));
    EXPECT_THAT(measure(&Place::stemLength, {600, 400}, {10000, 5500, 1000}), ElementsAre(340, 172, 3));
    EXPECT_THAT(measure(&Place::y, {600, 400}, {700, 700, 700}), Each(10));
}

TEST_F(ChartLayoutTest, KeepsTheBoxesInsideWithUnsortedRanksOrNoRoom)
{
    EXPECT_THAT(measure(&Place::y, {600, 400}, {5500, 1000, 10000}), ElementsAre(178, 347, 10));
    EXPECT_THAT(measure(&Place::x, {0, 0}, {3, 2, 1}), Each(0));
    EXPECT_THAT(measure(&Place::y, {0, 0}, {3, 2, 1}), Each(10));
    EXPECT_THAT(measure(&Place::stemLength, {0, 0}, {3, 2, 1}), Each(0));
}

} // namespace
} // namespace spincup
