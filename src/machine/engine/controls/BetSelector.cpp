/*
 * Turns the chosen coin size, coins and lines into a bet for the model. A single choice goes
 * through `select`, which stores it and publishes at once, while `init` changes several fields
 * first and publishes them together through `maxLines`.
 */
#include "machine/engine/controls/BetSelector.h"

namespace spincup {

BetSelector::BetSelector(MachineModel& model) : model_(model)
{
    publish();
}

void BetSelector::init(const MachineConfig& definition, Currency currency)
{
    if (const auto coinSet = definition.coinsFor(currency))
        initCoins(*coinSet);
    viewIds_.clear();
    for (const PaylineConfig& line : definition.paylines)
        viewIds_.append(line.viewId);
    maxLines();
}

AmountVO BetSelector::smallestBet() const
{
    return SlotBet{coinTypeArray_.front(), minCoins_, getCurrentPaylines()}.total();
}

void BetSelector::initCoins(const CoinSet& coinSet)
{
    minCoins_ = coinSet.min;
    maxCoins_ = coinSet.max;
    coins_ = maxCoins_;
    currentCoinSizeIndex_ = 0;
    // An empty set keeps the earlier list, because `currentCoinSize` and `smallestBet` need at
    // least one entry.
    if (!coinSet.values.empty())
        coinTypeArray_ = coinSet.values;
}

AmountVO BetSelector::currentCoinSize() const
{
    return coinTypeArray_[static_cast<std::size_t>(currentCoinSizeIndex_)];
}

void BetSelector::select(int& choice, int value)
{
    choice = value;
    publish();
}

void BetSelector::publish()
{
    model_.setBet({currentCoinSize(), coins_, getCurrentPaylines()});
}

} // namespace spincup
