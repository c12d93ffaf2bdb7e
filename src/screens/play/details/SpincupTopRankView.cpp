/*
 * Keeps a copy of the leading entries and rebuilds all chart boxes from it whenever the list is
 * refreshed or the size changes.
 */
#include "screens/play/details/SpincupTopRankView.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Lifetime.h"

namespace spincup {

SpincupRankBox::SpincupRankBox(ChartLayout::Place place, const SpincupRankV21VO& entry)
    : frame_(place.frame), stemLength_(place.stemLength), rank_(entry.rank),
      winnings_(StaticUtils::formatNumberNoDecimals(entry.winnings)),
      nameStyle_(entry.id.contains('-') ? "helvroundBoldYellow20" : "helvroundBoldWhite20")
{
    lookUp(entry.id, entry.name);
}

void SpincupTopRankView::setTourneyTopRankAC(const SpincupTopRankList::Entries& ranks)
{
    // The handler refers to the list it was given, so that list must live until the next call
    // replaces the watch.
    rankWatch_.clear();
    watch(&ranks, &ListModel::refreshed, rankWatch_, [this, &ranks] {
        // Copies at most the allowed number: with a limit of 10, a list of 250 gives 10 entries
        // and a list of 4 gives 4.
        tourneyTopRankAC_.assign(ranks.begin(), ranks.begin() + std::min(ranks.size(), maxNoOfPlayers_));
        updateDisplay();
    });
}

void SpincupTopRankView::resize(int width, int height)
{
    if (assign(size_, {width, height - extraBottomMargin_}))
        updateDisplay();
}

void SpincupTopRankView::updateDisplay()
{
    boxes_.clear();
    if (tourneyTopRankAC_.empty())
        return;
    std::vector<AmountVO> winnings;
    std::ranges::transform(tourneyTopRankAC_, std::back_inserter(winnings), &SpincupRankV21VO::winnings);
    // The layout needs all winnings at once, before the first box can be placed.
    const ChartLayout layout(size_, winnings);
    for (const auto& entry : tourneyTopRankAC_)
        boxes_.append(makeOwned<SpincupRankBox>(layout.place(boxes_.size()), *entry));
}

} // namespace spincup
