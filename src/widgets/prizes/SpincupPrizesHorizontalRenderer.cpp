/*
 * Turns prize limits and a trophy type into the texts of one prize line, recomputing all of them
 * whenever either input is set.
 */
#include "widgets/prizes/SpincupPrizesHorizontalRenderer.h"

#include "core/StaticUtils.h"
#include "tournament/records/SpincupTrophiesUtil.h"

namespace spincup {

void SpincupPrizesHorizontalRenderer::setData(const std::optional<SpincupPrizeLimitVO>& prizes)
{
    // None is stored as default limits, so an empty prizes_ means that setData() has not been
    // called yet.
    prizes_ = prizes.value_or(SpincupPrizeLimitVO());
    recompute();
}

void SpincupPrizesHorizontalRenderer::setPrizesType(std::optional<TrophyType> type)
{
    prizesType_ = type;
    recompute();
}

void SpincupPrizesHorizontalRenderer::recompute()
{
    const auto top = [](int cut) { return concat("Top ", cut, " Prize +"); };
    // Until both inputs are there the type counts as UNDEFINED, which blanks the line. The other
    // cases can therefore read prizes_ without a check of their own.
    switch (prizes_ && prizesType_ ? prizesType_->data() : TrophyType::UNDEFINED) {
    case TrophyType::GOLD:
        return show(SpincupTrophiesUtil::getGoldTrophyClass(), top(prizes_->firstCut), prizes_->firstPrizes);
    case TrophyType::SILVER:
        return show(SpincupTrophiesUtil::getSilverTrophyClass(), top(prizes_->secondCut),
                    prizes_->secondPrizes);
    // Bronze stands for the prizes at the cut-off and names no "Top" number.
    case TrophyType::BRONZE:
        return show(SpincupTrophiesUtil::getBronzeTrophyClass(), "Tourney Prize +", prizes_->cutOffPrizes);
    case TrophyType::UNDEFINED: return show({}, {}, {});
    }
}

void SpincupPrizesHorizontalRenderer::show(const QString& trophy, const QString& text,
                                           const SpincupPrizeLimitVO::Prizes& prizes)
{
    const auto amountText = [&](Currency currency) {
        const AmountVO amount = SpincupPrizeLimitVO::getPrizeAmount(prizes, currency);
        return amount.cents > 0 ? StaticUtils::formatNumberNoDecimals(amount) : QString();
    };
    // All five properties are set on each call, so nothing of the previous trophy stays behind.
    setTrophyClass(trophy);
    setTrophyTextString(text);
    setPrizeCash(amountText(Currency::CASH));
    setPrizeGold(amountText(Currency::GOLD));
    setPrizePoints(amountText(Currency::POINTS));
}

} // namespace spincup
