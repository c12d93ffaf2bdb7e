/*
 * Plays the slot game of an entry: spins, nudges, bonus picks and power-ups. Each answer loads the
 * caller's own entry, changes its seat and writes it back with save; without that last step the
 * change is lost, as the entry is a copy. Spins and nudges also have their bet checked by the
 * tourney's machine first, and their outcome is turned into a reply by resultOf.
 */
#include "practice/Refusal.h"
#include "practice/contest/Entries.h"
#include "practice/players/Accounts.h"
#include "practice/players/Players.h"
#include "practice/tasks/Tasks.h"

namespace spincup::practice {

namespace {

// An entry that does not exist and one that belongs to another player get the same refusal, which
// the caller may choose. The test for existence must stay in front, as the player is read through
// the optional.
Entry callersEntry(World& world, const auto& request,
                   TaskResult otherwise = TaskResult::TOURNEY_WRONG_SESSION)
{
    const PlayerId player = playerOf(world, request.sessionID);
    std::optional<Entry> entry = Entry::find(world, request.tourneyPlayerID);
    require(entry && entry->player == player, otherwise);
    return *std::move(entry);
}

// Refuses a settled entry before the machine looks at the bet, so both spinning and nudging stop
// once the ranks are set.
Bet betOf(const Entry& entry, const auto& request)
{
    require(!entry.isSettled, TaskResult::TOURNEY_CLOSED);
    return entry.instance.tourney->machine().checkedBet(request.coinSize, request.coins, request.paylines);
}

SlotWinVO winOf(const Hit& hit, const Bet& bet)
{
    return {.name = hit.win->name,
            .credits = hit.credits,
            .coinSize = bet.coinSize,
            .payout = bet.worth(hit.credits),
            .freeSpins = hit.freeSpins,
            .scatter = hit.win->isScatter,
            .payline = hit.payline};
}

// Balance, winnings and bar count come from the spin and not from the entry. In a batch each
// result thus shows the state after its own spin, while the entry is used just for its machine.
SpincupSpinResultVO resultOf(const Spin& spin, const Entry& entry)
{
    SpincupSpinResultVO result{{.payout = spin.bet.worth(spin.credits),
                                .credits = spin.credits,
                                .spend = spin.spend,
                                .reels = entry.instance.tourney->machine().window(spin.stops),
                                .freeSpins = spin.freeSpins,
                                .balance = spin.balance,
                                .bonusBarCount = spin.bonusBarCount,
                                .bonusSymbolsWon = spin.bonusSymbols,
                                .startBonusGame = spin.startsBonusGame,
                                .nuclearBonusWin = spin.settledBonus},
                               spin.winnings};
    for (const Hit& hit : spin.hits)
        result.wins.push_back(winOf(hit, spin.bet));
    return result;
}

/// A batch of one looks like any free spin, except that none is owed.
bool asksForBatch(const SpincupSpinRequest& request, const Seat& seat)
{
    // With one spin asked for as a free spin, a seat that holds NUCLEAR and is owed none gets a
    // batch of one, but a seat owed 3 gets a plain free spin. Any number other than 1, even 0,
    // goes to the batch.
    return request.numberOfSpins != 1 ||
           (request.useFreeSpin && seat.freeSpins == 0 && seat.has(PowerUpIds::NUCLEAR));
}

} // namespace

SpincupSpinResponseVO answer(World& world, const SpincupSpinRequest& request)
{
    Entry entry = callersEntry(world, request);
    const Bet bet = betOf(entry, request);
    Game game = entry.play(world);
    SpincupSpinResponseVO reply;
    if (asksForBatch(request, entry.seat)) {
        // A batch is answered in the list, even if it holds a single spin, and a plain spin in
        // result.
        auto& results = reply.list.emplace();
        for (const Spin& spin : game.nuclear(bet, request.numberOfSpins))
            results.push_back(resultOf(spin, entry));
    } else {
        reply.result =
            resultOf(game.spin(bet, request.useFreeSpin, request.hold.value_or(std::vector<int>())), entry);
    }
    entry.save(world);
    return reply;
}

SpincupSpinResponseVO answer(World& world, const SpincupNudgeRequest& request)
{
    Entry entry = callersEntry(world, request);
    const Bet bet = betOf(entry, request);
    const Spin spin = entry.play(world).nudge(bet, request.nudgeReel, request.nudgeUp);
    entry.save(world);
    return {.result = resultOf(spin, entry)};
}

SpincupBonusClickResponseVO answer(World& world, const SpincupBonusClickRequest& request)
{
    // A settled entry has no open game, so a late pick only hears the last answer.
    Entry entry = callersEntry(world, request);
    entry.seat.pick(request.clickFieldID);
    entry.save(world);
    // Read after the pick, so the reply includes what it won. value() throws if the seat has never
    // had a bonus game.
    const SlotBonusClickResultVO game = entry.seat.bonus.value().view();
    return {.fieldValues = game.fieldValues,
            .winAmount = game.winAmount.value(),
            .winTotalBonusGame = game.winTotalBonusGame.value(),
            .winTotalSpincup = entry.seat.winnings,
            .remainingClickCount = game.remainingClickCount,
            .fieldId = game.fieldId};
}

void answer(World& world, const SpincupBuyPowerUpRequest& request)
{
    Entry entry = callersEntry(world, request, TaskResult::POWERUP_NOT_IN_TOURNEY);
    require(!entry.isSettled, TaskResult::TOURNEY_CLOSED);
    const PowerUpList& offers = entry.instance.definition().availablePowerUps;
    const auto offer = std::ranges::find(offers, request.powerUpID, &SpincupPowerUpRpcVO::powerUpID);
    require(offer != offers.end(), TaskResult::POWERUP_NOT_AVAILABLE);
    // Refusing a power-up the seat already has comes before the charge, so a repeated request
    // costs nothing.
    require(!entry.seat.has(request.powerUpID), TaskResult::POWERUP_ALREADY_ACTIVE);

    // Paid for first and added to the seat afterwards, so a charge that throws leaves the seat
    // without the power-up.
    charge(world, entry.player, offer->currency, offer->amount.value());
    entry.seat.powerUps.push_back(request.powerUpID);
    entry.save(world);
}

} // namespace spincup::practice
