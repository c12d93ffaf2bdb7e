#pragma once

#include "core/values/AmountVO.h"
#include "platform/runtime/Text.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace spincup {

/// Symbol ids: one column for each reel from the left, each from its top row down.
using ReelColumns = std::vector<QStringList>;

/// One win of a spin.
struct SlotWinVO {
    /// The key into the configuration's win table.
    QString name;
    /// The win in coins.
    int credits = 0;
    std::optional<AmountVO> coinSize;
    std::optional<AmountVO> payout;
    int freeSpins = 0;
    bool scatter = false;
    QString bonusGame;
    /// From 1; 0 for a win on no payline.
    int payline = 0;

    QString toString() const;

    SPINCUP_RECORD(SlotWinVO, name, credits, coinSize, payout, freeSpins, scatter, bonusGame, payline)
};

/// What the server decided for one spin or nudge.
struct SlotSpinResultVO {
    std::optional<AmountVO> payout;
    /// The payout in coins of the spin's coin size.
    int credits = 0;
    std::optional<AmountVO> spend;
    ReelColumns reels;
    std::vector<SlotWinVO> wins;
    int freeSpins = 0;
    /// After the spin, its win included.
    std::optional<AmountVO> balance;
    int bonusBarCount = 0;
    int bonusSymbolsWon = 0;
    bool startBonusGame = false;
    /// In batch play: the total of a bonus game that was settled without picks.
    std::optional<AmountVO> nuclearBonusWin;

    int numOfReels() const { return static_cast<int>(reels.size()); }
    int numOfSymbolsInReel() const { return reels.empty() ? 0 : static_cast<int>(reels.front().size()); }
    /// Both count from 0. A place that the result lacks is logged and gives none.
    OptionalText getSymbolName(int reelNumber, int symbolNumber) const;
    QString toString() const;

    SPINCUP_RECORD(SlotSpinResultVO, payout, credits, spend, reels, wins, freeSpins, balance, bonusBarCount,
                   bonusSymbolsWon, startBonusGame, nuclearBonusWin)
};

/// A result keeps its identity on its way through the machine, so a host knows it again in `spinDone`.
using SpinResultPtr = std::shared_ptr<const SlotSpinResultVO>;

/// The answer to one pick, which is also the saved state of an unfinished bonus game.
struct SlotBonusClickResultVO {
    static constexpr int UNREVEALED = -1;

    /// By field number; negative for a field that is not yet revealed.
    std::vector<int> fieldValues;
    std::optional<AmountVO> winAmount;
    std::optional<AmountVO> winTotalBonusGame;
    /// 0 ends the game.
    int remainingClickCount = 0;
    /// The field that this answer opened; -1 for none.
    int fieldId = -1;
    QDateTime timeStamp;

    QString toString() const;
    bool operator==(const SlotBonusClickResultVO&) const = default;

    SPINCUP_RECORD(SlotBonusClickResultVO, fieldValues, winAmount, winTotalBonusGame, remainingClickCount,
                   fieldId, timeStamp)
};

} // namespace spincup
