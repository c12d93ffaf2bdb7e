#pragma once

#include "machine/contract/MachineConfig.h"
#include "machine/engine/MachineModel.h"

namespace spincup {

/// Steps through the coin sizes, coins and lines on offer, and keeps the model's bet up to date.
class BetSelector {
public:
    explicit BetSelector(MachineModel& model);

    /// Chooses the first coin size, the most coins and all lines. Without coins for `currency` the bet is 0.
    void init(const MachineConfig& definition, Currency currency);

    /// These two stop at the ends of the list; the next three wrap.
    void coinTypeAdd() { select(coinSizeIndex_, std::min(coinSizeIndex_ + 1, coinTypes() - 1)); }
    void coinTypeSub() { select(coinSizeIndex_, std::max(coinSizeIndex_ - 1, 0)); }
    void coinsPlus() { select(coins_, coins_ < coinSet_.max ? coins_ + 1 : coinSet_.min); }
    void linesPlus() { select(lines_, lines_ < maxNumber() ? lines_ + 1 : 1); }
    void linesMinus() { select(lines_, lines_ > 1 ? lines_ - 1 : maxNumber()); }

    void maxCoins() { select(coins_, coinSet_.max); }
    void maxLines() { select(lines_, maxNumber()); }

    /// The least that a spin on the active lines can cost.
    AmountVO smallestBet() const;

private:
    int coinTypes() const { return static_cast<int>(coinSet_.values.size()); }
    int maxNumber() const { return static_cast<int>(viewIds_.size()); }
    QStringList getCurrentPaylines() const { return viewIds_.mid(0, lines_); }
    void select(int& choice, int value);
    void publish();

    MachineModel& model_;
    CoinSet coinSet_{.min = 1, .max = 3, .values = {AmountVO()}};
    QStringList viewIds_{"1"};
    int coinSizeIndex_ = 0;
    int coins_ = 1;
    int lines_ = 1;
};

} // namespace spincup
