/*
 * Places the score bar's lines and the player's marker. The constructor picks a layout by
 * comparing the winnings with the cut-off, then puts the cuts to scale and pushes them apart.
 * Because lines may have moved, the marker is interpolated between the final line positions, not
 * read from the original scale.
 */
#include "screens/play/scorebar/ScoreScale.h"

#include "platform/runtime/Numbers.h"

#include <algorithm>

namespace spincup {
namespace {

struct Anchor {
    int y;
    AmountVO amount;
};

// Needs winnings above the lower amount. With the check against the upper one, that keeps the
// divisor positive. From 50 at y 350 to 100 at y 32, winnings of 75 climb half of 318 and give
// 191.
int between(Anchor lower, Anchor upper, AmountVO winnings)
{
    if (winnings >= upper.amount)
        return upper.y;
    const double climbed = (winnings - lower.amount).cents * (lower.y - upper.y);
    return toInteger(lower.y - climbed / (upper.amount - lower.amount).cents);
}

} // namespace

void ScoreMarks::applyLeaderRule(AmountVO winnings)
{
    if (leader >= winnings)
        return;
    // Compared before the leader changes. A first cut that is the leader's own place moves along,
    // so its line stays hidden.
    if (firstCut == leader)
        firstCut = winnings;
    leader = winnings;
}

ScoreScale::ScoreScale(int viewHeight, const ScoreMarks& marks, AmountVO winnings)
    : marks_(marks), scoreBottomY_(std::max(TOP, viewHeight - DEFAULT_PADDING_BOTTOM))
{
    if (winnings < marks.cutOff) {
        lines_.prize = TOP;
        return;
    }
    lines_.leader = TOP;
    lines_.firstCut = marks.firstCut == marks.leader ? HIDDEN : lineFor(marks.firstCut);
    lines_.secondCut = lineFor(marks.secondCut);
    spreadDownwards();
    spreadUpwards();
}

double ScoreScale::calcScore2PixelRatio() const
{
    return (scoreBottomY_ - DEFAULT_PADDING_TOP) / marks_.leader.numberValue();
}

int ScoreScale::lineFor(AmountVO amount) const
{
    if (amount <= AmountVO() || marks_.leader <= AmountVO())
        return HIDDEN;
    return std::max(TOP, toInteger(scoreBottomY_ - amount.numberValue() * calcScore2PixelRatio()));
}

void ScoreScale::spreadDownwards()
{
    int previous = TOP;
    for (int* line : {&lines_.firstCut, &lines_.secondCut}) {
        if (*line != HIDDEN)
            previous = *line = std::max(*line, previous + MIN_SCORE_DIST);
    }
}

// Runs after the downward pass, which may have pushed lines past the bottom. With the bottom at
// 400, cuts at 380 and 390 first become 380 and 430, then 300 and 350.
void ScoreScale::spreadUpwards()
{
    int next = scoreBottomY_;
    for (int* line : {&lines_.secondCut, &lines_.firstCut}) {
        if (*line != HIDDEN)
            next = *line = std::max(TOP, std::min(*line, next - MIN_SCORE_DIST));
    }
}

int ScoreScale::markerFor(AmountVO winnings) const
{
    const Anchor zero{scoreBottomY_, AmountVO()};
    if (winnings <= zero.amount)
        return zero.y;
    if (winnings < marks_.cutOff)
        return between(zero, {TOP, marks_.cutOff}, winnings);

    // Goes from the top down and skips hidden cuts, so the first cut below the winnings is the
    // lower end of their stretch.
    Anchor upper{TOP, marks_.leader};
    for (const Anchor cut :
         {Anchor{lines_.firstCut, marks_.firstCut}, Anchor{lines_.secondCut, marks_.secondCut}}) {
        if (cut.y == HIDDEN)
            continue;
        if (winnings > cut.amount)
            return between(cut, upper, winnings);
        upper = cut;
    }
    return between(zero, upper, winnings);
}

} // namespace spincup
