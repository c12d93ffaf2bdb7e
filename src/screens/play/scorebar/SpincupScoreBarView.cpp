/*
 * Turns prize limits, the winnings to beat, the player's winnings and the view's height into line
 * positions and labels. The setters store their part and then either rebuild the scale with its
 * lines or move only the marker. A rebuild first raises the leader to the player's winnings if
 * these are higher, and it places nothing until prize limits are known.
 */
#include "screens/play/scorebar/SpincupScoreBarView.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

QString placeName(int rank)
{
    return StaticUtils::replaceTokens(SpincupScoreBarView::POS_TEXT,
                                      {{"placement", StaticUtils::convertIntToOrdinalString(rank)}});
}

// The rank goes into both labels: for 5 the tooltip reads "Beat this player to get in Top 5".
void nameCut(ScoreLine& line, int rank)
{
    line.setName(placeName(rank));
    line.setToolTip(StaticUtils::replaceTokens(SpincupScoreBarView::TOOLTIP_PLAYER_CUT, {{"cut", rank}}));
}

} // namespace

void ScoreLine::place(int y, AmountVO amount)
{
    setPosition(y);
    setScore(StaticUtils::replaceTokens(SpincupScoreBarView::SCORE_TEXT,
                                        {{"score", StaticUtils::formatNumberNoDecimals(amount)}}));
}

void SpincupScoreBarView::setWinboxStaticData(const std::optional<SpincupPrizeLimitVO>& limits)
{
    hasPrizeLimits_ = limits.has_value();
    marks_.cutOff = limits ? limits->cutOff : AmountVO();
    // Without limits the lines and texts keep their last state, and later rebuilds stop early
    // until new limits come.
    if (!limits)
        return;
    setPrizes(limits->cutOffPrizes);
    setStaticTexts(*limits);
    calcAndUpdateScoreData();
}

void SpincupScoreBarView::setWinboxDynamicData(const std::optional<SpincupWinboxLimitVO>& limits)
{
    const SpincupWinboxLimitVO ranks = limits.value_or(SpincupWinboxLimitVO());
    // Replaces the three ranked amounts but keeps the cut-off, which comes with the fixed limits.
    // A leader raised by the player is overwritten here, so the rebuild applies that rule again.
    marks_ = {ranks.amountRankFirst, ranks.amountRankSecond, ranks.amountRankThird, marks_.cutOff};
    calcAndUpdateScoreData();
}

void SpincupScoreBarView::setWinPlayer(AmountVO winnings)
{
    winPlayer_ = winnings;
    // A hidden leader line means that the scale still ends at the prize. With a cut-off of 50 and
    // a leader at 100, going from 40 to 60 passes no leader but still needs the other layout.
    const bool outgrowsPrizeLayout = winnings >= marks_.cutOff && scale_.lines().leader == ScoreScale::HIDDEN;
    if (winnings > marks_.leader || outgrowsPrizeLayout)
        calcAndUpdateScoreData();
    else
        updatePlayerScore();
}

void SpincupScoreBarView::updateHeight(int height)
{
    if (assign(height_, height))
        calcAndUpdateScoreData();
}

void SpincupScoreBarView::setStaticTexts(const SpincupPrizeLimitVO& limits)
{
    Logging::debug("SpincupScoreBarView.setStaticTexts()");
    leaderLine_.setName(placeName(1));
    leaderLine_.setToolTip(TOOLTIP_PLAYER1);
    nameCut(firstCutLine_, limits.firstCut);
    nameCut(secondCutLine_, limits.secondCut);
    prizeLine_.setName("Tourney Prize");
    prizeLine_.setToolTip(TOOLTIP_T_PRIZE);
}

void SpincupScoreBarView::setPrizes(const SpincupPrizeLimitVO::Prizes& prizes)
{
    Logging::debug("SpincupScoreBarView.setTourneyPrizes()");
    setPrizeCash(
        StaticUtils::formatNumberNoDecimals(SpincupPrizeLimitVO::getPrizeAmount(prizes, Currency::CASH)));
    setPrizeGold(
        StaticUtils::formatNumberNoDecimals(SpincupPrizeLimitVO::getPrizeAmount(prizes, Currency::GOLD)));
}

void SpincupScoreBarView::calcAndUpdateScoreData()
{
    // Comes before the scale is built, which takes the leader's amount as its upper end.
    marks_.applyLeaderRule(winPlayer_);
    if (!hasPrizeLimits_)
        return;
    scale_ = ScoreScale(height_, marks_, winPlayer_);
    const ScoreScale::Lines& lines = scale_.lines();
    leaderLine_.place(lines.leader, marks_.leader);
    firstCutLine_.place(lines.firstCut, marks_.firstCut);
    secondCutLine_.place(lines.secondCut, marks_.secondCut);
    // Lines missing from the current layout get position 0, which hides them, though their score
    // text is still set.
    prizeLine_.place(lines.prize, marks_.cutOff);
    updatePlayerScore();
}

void SpincupScoreBarView::updatePlayerScore()
{
    setPlayerPosition(scale_.markerFor(winPlayer_));
}

} // namespace spincup
