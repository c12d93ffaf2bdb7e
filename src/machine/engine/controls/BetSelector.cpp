#include "machine/engine/controls/BetSelector.h"

namespace spincup {

BetSelector::BetSelector(MachineModel& model) : model_(model)
{
    publish();
}

void BetSelector::init(const MachineConfig& definition, Currency currency)
{
    if (const auto coinSet = definition.coinsFor(currency)) {
        coinSet_ = *coinSet;
        if (coinSet_.values.empty())
            coinSet_.values.emplace_back();
        coinSizeIndex_ = 0;
        coins_ = coinSet_.max;
    }
    viewIds_.clear();
    for (const PaylineConfig& line : definition.paylines)
        viewIds_.append(line.viewId);
    maxLines();
}

AmountVO BetSelector::smallestBet() const
{
    return SlotBet{coinSet_.values.front(), coinSet_.min, getCurrentPaylines()}.total();
}

void BetSelector::select(int& choice, int value)
{
    choice = value;
    publish();
}

void BetSelector::publish()
{
    model_.setBet({coinSet_.values[static_cast<std::size_t>(coinSizeIndex_)], coins_, getCurrentPaylines()});
}

} // namespace spincup
