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
    void coinTypeAdd()
    {
        select(currentCoinSizeIndex_, std::min(currentCoinSizeIndex_ + 1, coinTypes() - 1));
    }
    void coinTypeSub() { select(currentCoinSizeIndex_, std::max(currentCoinSizeIndex_ - 1, 0)); }
    void coinsPlus() { select(coins_, coins_ < maxCoins_ ? coins_ + 1 : minCoins_); }
    void linesPlus() { select(numberOfLines_, numberOfLines_ < maxNumber() ? numberOfLines_ + 1 : 1); }
    void linesMinus() { select(numberOfLines_, numberOfLines_ > 1 ? numberOfLines_ - 1 : maxNumber()); }

    void maxCoins() { select(coins_, maxCoins_); }
    void maxLines() { select(numberOfLines_, maxNumber()); }

    /// The least that a spin on the active lines can cost.
    AmountVO smallestBet() const;

private:
    void initCoins(const CoinSet& coinSet);
    AmountVO currentCoinSize() const;
    int coinTypes() const { return static_cast<int>(coinTypeArray_.size()); }
    int maxNumber() const { return static_cast<int>(viewIds_.size()); }
    QStringList getCurrentPaylines() const { return viewIds_.mid(0, numberOfLines_); }
    void select(int& choice, int value);
    void publish();

    MachineModel& model_;
    std::vector<AmountVO> coinTypeArray_{AmountVO()};
    int minCoins_ = 1;
    int maxCoins_ = 3;
    QStringList viewIds_{"1"};
    int currentCoinSizeIndex_ = 0;
    int coins_ = 1;
    int numberOfLines_ = 1;
};

} // namespace spincup
