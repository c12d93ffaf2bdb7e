#pragma once

#include "practice/slots/Seat.h"

namespace spincup::practice {

/// What one spin or nudge brought, and where it left the player.
struct Spin {
    Bet bet;
    Stops stops;
    std::vector<Hit> hits;
    AmountVO spend;
    int credits = 0;
    int freeSpins = 0;
    int bonusSymbols = 0;
    bool startsBonusGame = false;
    /// The total of a bonus game that was settled without picks.
    std::optional<AmountVO> settledBonus;

    AmountVO balance;
    AmountVO winnings;
    int bonusBarCount = 0;
};

/// The rules of play: one seat at one machine. Players, rivals and simulations all spin through it.
/// A move against the rules throws a `Refusal`, after which the seat must be discarded.
class Game {
public:
    static constexpr int BONUS_BAR_LENGTH = 5;

    Game(const SlotMachine& machine, Seat& seat, Random random);

    Spin spin(const Bet& bet, bool useFreeSpin, std::span<const int> heldReels = {});
    Spin nudge(const Bet& bet, int reel, bool up);
    /// The Nuclear batch; `spins` includes the free spins owed. Those won on the way are played as well.
    std::vector<Spin> nuclear(const Bet& bet, int spins);

    /// One spin that needs no player: free if one is owed, and with its bonus game settled.
    Spin spinUnattended(const Bet& bet);
    bool canSpin(const Bet& bet) const { return seat_.freeSpins > 0 || seat_.balance >= bet.total(); }

private:
    ReelSet checkedHold(const Bet& bet, std::span<const int> heldReels) const;
    AmountVO takeStake(const Bet& bet, bool useFreeSpin);
    Spin payWindow(const Bet& bet, ReelSet unmoved);
    void applyMultiplier(std::vector<Hit>& hits);
    bool fillBonusBar(int symbols, const Bet& bet);
    void dealBonus(AmountVO stake);

    const SlotMachine& machine_;
    Seat& seat_;
    Random random_;
};

} // namespace spincup::practice
