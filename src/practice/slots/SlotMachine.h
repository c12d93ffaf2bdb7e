#pragma once

#include "machine/contract/MachineConfig.h"
#include "practice/Random.h"

#include <bitset>
#include <span>

namespace spincup::practice {

/// What is staked on one spin: `coins` on each of the first `lines` paylines.
struct Bet {
    AmountVO coinSize;
    int coins = 0;
    int lines = 0;

    AmountVO total() const { return worth(coins * lines); }
    AmountVO worth(int credits) const { return AmountVO(coinSize.cents * credits); }

    SPINCUP_RECORD(Bet, coinSize, coins, lines)
};

/// For each reel, the place on its strip that shows in the top row.
using Stops = std::vector<int>;
using ReelSet = std::bitset<5>;

/// One win on the reels.
struct Hit {
    const SlotConfigWinVO* win = nullptr;
    /// From 1; 0 for a win on no line.
    int payline = 0;
    int credits = 0;
    int freeSpins = 0;
};

/// The mathematics of one title: its strips, its pay table and its bonus prizes. It keeps no state.
class SlotMachine {
public:
    static constexpr int ROWS = 3;
    static constexpr int BONUS_PICKS = 3;

    /// Throws `std::runtime_error` for a configuration that cannot be played.
    explicit SlotMachine(pugi::xml_node configuration);
    Q_DISABLE_COPY_MOVE(SlotMachine)

    int reelCount() const { return static_cast<int>(strips_.size()); }
    const CoinSet& coinSet() const { return coinSet_; }
    /// The bet that a machine starts with.
    Bet openingBet() const;
    /// Refuses a bet that the machine's buttons cannot make.
    Bet checkedBet(AmountVO coinSize, int coins, std::span<const int> viewIds) const;

    /// Gives every reel but the held ones a new stop.
    void spin(Stops& stops, ReelSet held, Random& random) const;
    void nudge(Stops& stops, int reel, bool up) const;

    ReelColumns window(const Stops& stops) const;
    /// The best win of each line that is played, and the best scatter win.
    std::vector<Hit> hits(const Stops& stops, const Bet& bet) const;
    int bonusSymbols(const Stops& stops, ReelSet held) const;

    /// What the fields of a bonus game hide, in bets; empty for a title without one.
    const std::vector<int>& bonusPrizes() const { return bonusPrizes_; }
    /// The win under whose name free spins are handed back.
    const SlotConfigWinVO* smallestFreeSpinWin() const;

private:
    struct Place {
        QString symbol;
        /// Bit n is set if `lineWins_[n]` can do with this symbol on this reel.
        std::uint64_t accepted = 0;
        bool isScatter = false;
        bool isBonus = false;
    };
    using Strip = std::vector<Place>;

    void rankWins();
    Strip makeStrip(const SlotConfigReelVO& reel, const QString& wild, const QString& bonusSymbol) const;
    std::uint64_t winsAccepting(const QString& symbol, int reelId, const QString& wild) const;
    void readLines();
    void readBonusPrizes(pugi::xml_node bonusGame);

    const Place& placeAt(const Stops& stops, int reel, int row) const;
    int count(const Stops& stops, bool Place::*kind, ReelSet skipped = {}) const;
    const SlotConfigWinVO* scatterWin(const Stops& stops) const;

    MachineConfig config_;
    CoinSet coinSet_;
    /// Each best first.
    std::vector<const SlotConfigWinVO*> lineWins_;
    std::vector<const SlotConfigWinVO*> scatterWins_;
    std::vector<Strip> strips_;
    /// For each payline, its row on each reel, from 0.
    std::vector<std::vector<int>> lines_;
    std::vector<int> bonusPrizes_;
};

} // namespace spincup::practice
