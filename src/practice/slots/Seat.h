#pragma once

#include "machine/contract/SlotResults.h"
#include "practice/slots/SlotMachine.h"

namespace spincup::practice {

/// One bonus game, dealt when it is won.
struct BonusRound {
    /// What each field hides, in whole units.
    std::vector<int> prizes;
    /// The fields picked so far, repeats included.
    std::vector<int> picks;

    int picksLeft() const { return SlotMachine::BONUS_PICKS - static_cast<int>(picks.size()); }
    bool isPicked(int field) const { return std::ranges::count(picks, field) > 0; }
    AmountVO total() const;
    /// The game as the player sees it after the latest pick.
    SlotBonusClickResultVO view() const;

    SPINCUP_RECORD(BonusRound, prizes, picks)
};

/// The spin that the reels show.
struct LastSpin {
    Stops stops;
    Bet bet;
    bool mayNudge = false;
    bool mayHold = false;

    SPINCUP_RECORD(LastSpin, stops, bet, mayNudge, mayHold)
};

/// All that is kept of one player's game in one tournament.
struct Seat {
    /// Credits to play with. Wins never come back into it.
    AmountVO balance;
    AmountVO winnings;
    int regCount = 0;
    /// Ids of the power-ups in force.
    std::vector<int> powerUps;
    int freeSpins = 0;
    int bonusBarCount = 0;
    /// The bets that won the symbols on the bar. Their mean is the bonus game's stake, so that filling the
    /// bar cheaply and raising the bet for the last symbol gains nothing.
    AmountVO bonusBarStakes;
    /// The open bonus game, or the one that has ended since the last spin.
    std::optional<BonusRound> bonus;
    LastSpin last;
    /// Counts the requests that drew random numbers, so that each draws its own.
    int draws = 0;

    bool has(int powerUp) const { return std::ranges::count(powerUps, powerUp) > 0; }
    /// Says whether it was in force.
    bool useUp(int powerUp) { return std::erase(powerUps, powerUp) > 0; }

    bool hasOpenBonus() const { return bonus && bonus->picksLeft() > 0; }
    /// Opens a field. The total joins the winnings with the last pick; picks after that change nothing.
    void pick(int field);
    /// Makes the picks that are left of an open bonus game.
    void settleBonus();

    SPINCUP_RECORD(Seat, balance, winnings, regCount, powerUps, freeSpins, bonusBarCount, bonusBarStakes,
                   bonus, last, draws)
};

} // namespace spincup::practice
