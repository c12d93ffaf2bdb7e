/*
 * Plays out spins and nudges on one seat. A play is checked, takes its stake or power-up, moves
 * the stops in `seat_.last`, and ends in `payWindow`, which pays the hits into the winnings and
 * fills the bonus bar. What it leaves in `seat_.last`, the bet and the two permissions, decides
 * whether a hold or a nudge may follow. Some checks come after the seat has changed, as in
 * `nudge`, so a refusal can leave it half altered.
 */
#include "practice/slots/Game.h"

#include "practice/Refusal.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

namespace spincup::practice {

Game::Game(const SlotMachine& machine, Seat& seat, Random random)
    : machine_(machine), seat_(seat), random_(random)
{}

Spin Game::spin(const Bet& asked, bool useFreeSpin, std::span<const int> heldReels)
{
    // A free spin is played at the bet of the play before it, the one that won it or gave it again, whatever
    // the request names: a machine keeps its bet while it owes free spins.
    const Bet bet = useFreeSpin && seat_.freeSpins > 0 ? seat_.last.bet : asked;
    // Compares with the bet and permission of the play before, so it has to run before `payWindow`
    // overwrites `seat_.last`.
    const ReelSet held = checkedHold(bet, heldReels);
    // A machine spends its free spins before it pays again, so this one has lost count of them.
    const int forgotten = useFreeSpin ? 0 : seat_.freeSpins;
    const AmountVO spend = takeStake(bet, useFreeSpin);
    machine_.spin(seat_.last.stops, held, random_);

    Spin spin = payWindow(bet, held);
    spin.spend = spend;
    // The owed spins are still in the seat, so they are only reported, not added again: with 4
    // owed, a paid spin shows an extra hit of 4 free spins and the seat still owes 4 plus any new
    // ones.
    if (const SlotConfigWinVO* win = forgotten > 0 ? machine_.smallestFreeSpinWin() : nullptr) {
        spin.hits.push_back({.win = win, .freeSpins = forgotten});
        spin.freeSpins += forgotten;
    }
    return spin;
}

Spin Game::nudge(const Bet& bet, int reel, bool up)
{
    require(seat_.useUp(up ? PowerUpIds::NUDGEUP : PowerUpIds::NUDGE), TaskResult::POWERUP_NOT_AVAILABLE);
    require(seat_.last.mayNudge && bet.total() <= seat_.last.bet.total(), TaskResult::SPIN_FAILED);
    require(reel >= 0 && reel < machine_.reelCount(), TaskResult::PARAMETERS_MISSING);
    machine_.nudge(seat_.last.stops, reel, up);
    // Marks all reels but the nudged one as unmoved, so bonus symbols count on that reel alone and
    // no hold may follow.
    return payWindow(bet, ~ReelSet().set(reel));
}

std::vector<Spin> Game::nuclear(const Bet& bet, int spins)
{
    require(seat_.useUp(PowerUpIds::NUCLEAR), TaskResult::POWERUP_NOT_AVAILABLE);
    const bool offersNudge = seat_.has(PowerUpIds::NUDGE) || seat_.has(PowerUpIds::NUDGEUP);
    // With 10 spins asked and 3 owed, 7 are paid for. A negative result means no paid spins. The
    // loop's `||` leaves this count alone while free spins are owed, so those won on the way do
    // not shorten the batch.
    int paidLeft = std::min(std::max(spins, 0) - seat_.freeSpins, PowerUpIds::MAX_NUCLEAR_SPINS);
    std::vector<Spin> batch;
    while (canSpin(bet) && (seat_.freeSpins > 0 || paidLeft-- > 0))
        batch.push_back(spinUnattended(bet));
    require(!batch.empty(), TaskResult::NOT_ENOUGH_CREDIT);
    // After a batch a machine offers whatever it offered before it: its holds, and a nudge that it showed.
    seat_.last.mayHold = true;
    seat_.last.mayNudge = seat_.last.mayNudge || offersNudge;
    return batch;
}

Spin Game::spinUnattended(const Bet& bet)
{
    Spin result = spin(bet, seat_.freeSpins > 0);
    if (seat_.bonus) {
        seat_.settleBonus();
        result.settledBonus = seat_.bonus->total();
        // `payWindow` noted the winnings before the bonus total joined them.
        result.winnings = seat_.winnings;
    }
    return result;
}

ReelSet Game::checkedHold(const Bet& bet, std::span<const int> heldReels) const
{
    ReelSet held;
    if (heldReels.empty())
        return held;
    require(seat_.has(PowerUpIds::HOLD), TaskResult::POWERUP_NOT_AVAILABLE);
    require(seat_.last.mayHold, TaskResult::ONLY_ONE_HOLD);
    require(bet.total() <= seat_.last.bet.total(), TaskResult::INVALID_HOLD);
    // At least one reel has to turn. Repeats in the list count towards this limit.
    require(std::ssize(heldReels) < machine_.reelCount(), TaskResult::INVALID_HOLD);
    for (const int reel : heldReels) {
        require(reel >= 0 && reel < machine_.reelCount(), TaskResult::INVALID_HOLD);
        held.set(reel);
    }
    return held;
}

AmountVO Game::takeStake(const Bet& bet, bool useFreeSpin)
{
    require(useFreeSpin ? seat_.freeSpins > 0 : seat_.balance >= bet.total(), TaskResult::NOT_ENOUGH_CREDIT);
    const AmountVO spend = useFreeSpin ? AmountVO() : bet.total();
    seat_.freeSpins -= useFreeSpin ? 1 : 0;
    seat_.balance.subtract(spend);
    return spend;
}

Spin Game::payWindow(const Bet& bet, ReelSet unmoved)
{
    // An unfinished bonus game is paid out before it is dropped, and both happen before
    // `fillBonusBar` can deal a new one.
    seat_.settleBonus();
    seat_.bonus.reset();

    LastSpin& last = seat_.last;
    Spin spin{.bet = bet, .stops = last.stops, .hits = machine_.hits(last.stops, bet)};
    applyMultiplier(spin.hits);
    for (const Hit& hit : spin.hits) {
        spin.credits += hit.credits;
        spin.freeSpins += hit.freeSpins;
    }
    spin.bonusSymbols = machine_.bonusSymbols(last.stops, unmoved);
    spin.startsBonusGame = fillBonusBar(spin.bonusSymbols, bet);
    spin.bonusBarCount = seat_.bonusBarCount;
    spin.balance = seat_.balance;
    spin.winnings = seat_.winnings.add(bet.worth(spin.credits));
    seat_.freeSpins += spin.freeSpins;

    last.bet = bet;
    last.mayNudge = spin.hits.empty();
    last.mayHold = spin.hits.empty() && unmoved.none();
    return spin;
}

void Game::applyMultiplier(std::vector<Hit>& hits)
{
    // Also true for no hits at all, so a miss or a win of free spins alone leaves the multipliers
    // in force.
    if (std::ranges::all_of(hits, [](const Hit& hit) { return hit.freeSpins > 0; }))
        return;
    // Both multipliers are used up together, but the larger one counts: 10 credits become 70, not
    // 210.
    const int small = seat_.useUp(PowerUpIds::MULTISMALL) ? 3 : 1;
    const int big = seat_.useUp(PowerUpIds::MULTIBIG) ? 7 : 1;
    for (Hit& hit : hits)
        hit.credits *= std::max(small, big);
}

bool Game::fillBonusBar(int symbols, const Bet& bet)
{
    // Symbols beyond the end of the bar are lost: at 4 of 5, two new ones add one.
    const int added = std::min(symbols, BONUS_BAR_LENGTH - seat_.bonusBarCount);
    seat_.bonusBarCount += added;
    seat_.bonusBarStakes.add(AmountVO(bet.total().cents * added));
    if (seat_.bonusBarCount < BONUS_BAR_LENGTH)
        return false;
    // Four symbols won at 100 cents and one at 600 give a stake of 1000 / 5 = 200 cents. The
    // exchange empties the sum for the next bar.
    dealBonus(std::exchange(seat_.bonusBarStakes, {}).divideBy(BONUS_BAR_LENGTH));
    seat_.bonusBarCount = 0;
    return true;
}

void Game::dealBonus(AmountVO stake)
{
    BonusRound& round = seat_.bonus.emplace();
    for (const int bets : machine_.bonusPrizes())
        round.prizes.push_back(toInteger(roundHalfUp(bets * stake.numberValue())));
    random_.shuffle(round.prizes);
}

} // namespace spincup::practice
