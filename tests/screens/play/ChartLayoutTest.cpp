/*
 * Checks where ChartLayout puts the boxes of ranked players, with no application running. Each
 * test gives a chart size and winnings in cents, and measure() picks one property of every place,
 * in the order of the ranks, for comparison with whole pixels.
 */
#include "screens/play/details/ChartLayout.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

using testing::Each;
using testing::ElementsAre;
using Cents = std::vector<double>;
using ChartLayoutTest = ScopedTest;

template <typename Measure>
auto measure(Measure part, QSize chart, const Cents& cents)
{
    const ChartLayout layout(chart, std::vector<AmountVO>(cents.begin(), cents.end()));
    std::vector<decltype(part(layout.place(0)))> values;
    for (int index = 0; index < std::ssize(cents); ++index)
        values.push_back(part(layout.place(index)));
    return values;
}

constexpr auto frame = [](const ChartLayout::Place& place) { return place.frame; };
constexpr auto x = [](const ChartLayout::Place& place) { return place.frame.x(); };
constexpr auto y = [](const ChartLayout::Place& place) { return place.frame.y(); };
constexpr auto stem = [](const ChartLayout::Place& place) { return place.stemLength; };

TEST_F(ChartLayoutTest, FansTheBoxesOutFromTheMiddle)
{
    // Ten boxes stand 34 apart. The first two share the middle at 158 and 192, and the next go
    // left and right in turn: 124, 226, 90. With an odd number the first box has the middle, 175,
    // to itself.
    EXPECT_THAT(measure(x, {600, 600}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}),
                ElementsAre(158, 192, 124, 226, 90, 260, 56, 294, 22, 328));
    EXPECT_THAT(measure(x, {600, 600}, {8, 7, 6, 5, 4, 3, 2, 1, 0}),
                ElementsAre(175, 212, 138, 250, 100, 288, 62, 326, 24));
    EXPECT_THAT(measure(x, {600, 600}, {1}), ElementsAre(175));
}

TEST_F(ChartLayoutTest, RaisesABoxByItsWinnings)
{
    // 5500 lies halfway between 1000 and 10000, so its box lies halfway between 347 and 10, at
    // 178. Top and stem add up to 350 for each box, which keeps the stems on one base line.
    EXPECT_THAT(measure(y, {600, 400}, {10000, 5500, 1000}), ElementsAre(10, 178, 347));
    EXPECT_THAT(measure(stem, {600, 400}, {10000, 5500, 1000}), ElementsAre(340, 172, 3));
}

TEST_F(ChartLayoutTest, CloseScoresStepAsideBeforeTheyGiveUpTheirHeight)
{
    EXPECT_THAT(measure(y, {600, 400}, {10000, 5500, 5500, 1000}), ElementsAre(10, 178, 178, 347));
    // Second and third stand on either side of the first, so they can share a height. The first is
    // level with both here and would be in their way, so they sit 56 lower.
    EXPECT_THAT(measure(y, {600, 400}, {700, 700, 700}), ElementsAre(10, 66, 66));
}

TEST_F(ChartLayoutTest, NoBoxCoversAnotherOrOvertakesABetterOne)
{
    // The parentheses matter: they make ten zeros, where braces would make the two values 10 and
    // 0.
    const Cents crowds[] = {Cents(10, 0.0),
                            {900, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                            {99, 98, 97, 96, 95, 94, 93, 92, 91, 0},
                            {99, 80, 79, 60, 41, 40, 39, 20, 1, 0}};
    for (const QSize chart : {QSize(506, 570), QSize(577, 570), QSize(1000, 570), QSize(400, 570)}) {
        for (const Cents& crowd : crowds) {
            SCOPED_TRACE(testing::Message() << chart.width() << " wide, runner-up at " << crowd[1]);
            const std::vector<QRect> frames = measure(frame, chart, crowd);
            EXPECT_TRUE(std::ranges::is_sorted(frames, {}, &QRect::y));
            for (const QRect& box : frames) {
                EXPECT_TRUE(QRect({}, chart).contains(box));
                // Each box intersects itself, so a count of 1 means that it touches no other.
                EXPECT_EQ(std::ranges::count_if(frames, std::bind_front(&QRect::intersects, box)), 1);
            }
        }
    }
}

TEST_F(ChartLayoutTest, KeepsTheBoxesInsideWithUnsortedRanksOrNoRoom)
{
    EXPECT_THAT(measure(y, {600, 400}, {5500, 1000, 10000}), ElementsAre(178, 347, 10));
    EXPECT_THAT(measure(x, {0, 0}, {3, 2, 1}), Each(0));
    EXPECT_THAT(measure(y, {0, 0}, {3, 2, 1}), Each(10));
    EXPECT_THAT(measure(stem, {0, 0}, {3, 2, 1}), Each(0));
}

} // namespace
} // namespace spincup
