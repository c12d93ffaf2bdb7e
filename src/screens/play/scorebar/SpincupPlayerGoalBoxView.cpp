/*
 * Recomputes the goal text from the stored limits and winnings after each setter call, so the
 * setters may come in whatever order.
 */
#include "screens/play/scorebar/SpincupPlayerGoalBoxView.h"

namespace spincup {

void SpincupPlayerGoalBoxView::setWinboxStaticData(const std::optional<SpincupPrizeLimitVO>& limits)
{
    staticPrizeData_ = limits;
    calcAndUpdatePlayerGoal();
}

// The values are not read, since the text needs only the fixed limits. The call itself lets a goal
// appear.
void SpincupPlayerGoalBoxView::setWinboxDynamicData(const std::optional<SpincupWinboxLimitVO>&)
{
    hasDynamicData_ = true;
    calcAndUpdatePlayerGoal();
}

void SpincupPlayerGoalBoxView::setWinPlayer(AmountVO winnings)
{
    winPlayer_ = winnings;
    calcAndUpdatePlayerGoal();
}

void SpincupPlayerGoalBoxView::calcAndUpdatePlayerGoal()
{
    if (!staticPrizeData_ || !hasDynamicData_)
        setGoal("");
    else if (winPlayer_ >= staticPrizeData_->cutOff)
        setGoal(
            concat(topWinGoal, "Top ", staticPrizeData_->firstCut, " or Top ", staticPrizeData_->secondCut));
    else
        setGoal(tourneyPrizeGoal);
}

} // namespace spincup
