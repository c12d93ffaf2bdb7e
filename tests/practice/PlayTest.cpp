/*
 * Plays tournaments on a practice backend and checks spins, power-ups, free spins and bonus games
 * against independent sums. PayTableReader works out the wins of a window from the machine's
 * configuration alone, and the tests compare them with the wins that the backend reports. The
 * fixture plays as a machine would: it keeps its own tally of free spins and repeats the opening
 * bet. Many tests spin until a wanted result turns up, so they depend on credits lasting that
 * long, and power-ups have to be bought before the spin or batch that uses them.
 */
#include "PracticeTest.h"
#include "machine/contract/MachineConfig.h"
#include "practice/players/Accounts.h"

namespace spincup {
namespace {

using namespace practice;
using namespace testing;

using Result = SpincupSpinResultVO;
using Wins = std::multiset<std::tuple<int, QString, int, int>>;

/// Reads a window as a player does who has nothing but the pay table.
class PayTableReader {
public:
    // The symbol that stands in for others has a different ID on one machine. An unreadable
    // configuration makes value() throw.
    explicit PayTableReader(const SlotDefinition& machine)
        : config_(MachineConfig::parse(*machine.slotConfig).value()),
          wild_(machine.name == "Orchava" ? "wildora" : "wc")
    {}

    /// As (payline, name, credits, free spins).
    Wins winsOn(const ReelColumns& reels, int coins) const
    {
        Wins wins;
        for (int line = 0; line <= std::ssize(config_.paylines); ++line) {
            const SlotConfigWinVO* best = nullptr;
            for (const SlotConfigWinVO& win : config_.wins.table) {
                const bool shows = line == 0 ? showsScatters(reels, win) : showsOnLine(reels, win, line);
                // A line pays its best win only. On equal payouts the earlier row of the table
                // stays, because the comparison is strict.
                if (shows && (!best || win.shownPayout > best->shownPayout))
                    best = &win;
            }
            if (best)
                wins.emplace(line, best->name, shownFor(*best, coins), best->freeSpins);
        }
        return wins;
    }

private:
    // The extra is added for one exact number of coins. A win shown as 5 with an extra of 100 at 3
    // coins gives 5 * 3 + 100 = 115 for 3 coins, but 5 * 2 = 10 for 2.
    static int shownFor(const SlotConfigWinVO& win, int coins)
    {
        const bool hasExtra = !win.bonuses.empty() && win.bonuses[0].coins == coins;
        return toInteger(win.shownPayout) * coins + (hasExtra ? win.bonuses[0].payout : 0);
    }

    static bool showsScatters(const ReelColumns& reels, const SlotConfigWinVO& win)
    {
        // The ID names an exact count: three scatters match "scatter3" and not "scatter2" as well.
        return win.isScatter && win.id == concat("scatter", toText(reels).count("scatter"));
    }

    bool showsOnLine(const ReelColumns& reels, const SlotConfigWinVO& win, int line) const
    {
        // Looks just at the reels that the win asks for, so a win on the first three reels ignores
        // what the others show.
        return !win.isScatter && std::ranges::all_of(win.reels, [&](const SlotConfigWinReelVO& asked) {
            const QString& symbol = reels[asked.id - 1][config_.paylines[line - 1].row(asked.id) - 1];
            return symbol == asked.symbolId || (win.wildcardsAllowed && symbol == wild_);
        });
    }

    MachineConfig config_;
    QString wild_;
};

// Brings the reported wins into the form of winsOn. As multisets the two compare equal whatever
// the order of the wins, while a win reported twice still shows.
Wins winsOf(const Result& result)
{
    Wins wins;
    for (const SlotWinVO& win : result.wins)
        wins.emplace(win.payline, win.name, win.credits, win.freeSpins);
    return wins;
}

class PlayTest : public PracticeTest {
protected:
    PlayTest()
    {
        // Fills the purse, so that buy-ins and power-ups do not fail for lack of money.
        backend.transact([&](World& world) {
            credit(world, player.login.playerID.toLongLong(), cash(100'000));
            credit(world, player.login.playerID.toLongLong(), gold(100));
        });
    }

    /// Plays as a machine does, free spins first.
    Result spin(std::vector<int> hold = {})
    {
        SpincupSpinRequest request = player.openingSpin();
        // Decided by the fixture's own tally. A test that sends spin requests past this method has
        // to keep the tally itself.
        request.useFreeSpin = freeSpins > 0;
        request.hold = std::move(hold);
        const Result result = player.ask(request).result.value();
        // With 3 free spins left, a free spin that wins 5 more leaves 3 + 5 - 1 = 7.
        freeSpins += result.freeSpins - (request.useFreeSpin ? 1 : 0);
        return result;
    }

    /// Ends in a refusal when the credits run out first.
    Result spinUntil(const std::function<bool(const Result&)>& isWanted)
    {
        // Plays at least once, so the result is a new one even if the last one would have done.
        Result result = spin();
        while (!isWanted(result))
            result = spin();
        return result;
    }

    Result spinUntilLoss()
    {
        // Waits for the free spins to run out too, so that the next spin is a paid one and a hold
        // or a nudge can follow.
        return spinUntil([this](const Result& result) { return result.wins.empty() && freeSpins == 0; });
    }

    Result spinUntilBonusGame() { return spinUntil(&Result::startBonusGame); }

    // Asks for several spins at once, with the free ones included. It does not buy NUCLEAR; the
    // test has to do that first.
    SpincupSpinRequest batchOf(int spins) const
    {
        SpincupSpinRequest request = player.openingSpin();
        request.numberOfSpins = spins;
        request.useFreeSpin = true;
        return request;
    }

    // Repeats the opening bet, which is the bet that spin() places. Reels count from 0.
    SpincupNudgeRequest nudgeOf(int reel, bool up) const
    {
        const SpincupSpinRequest bet = player.openingSpin();
        return {.coinSize = bet.coinSize,
                .coins = bet.coins,
                .paylines = bet.paylines,
                .nudgeReel = reel,
                .nudgeUp = up};
    }

    SpincupBonusClickResponseVO pick(int field)
    {
        return player.ask(SpincupBonusClickRequest{.clickFieldID = field});
    }

    // What the machine believes it has left, which may differ from what the backend owes.
    int freeSpins = 0;
};

TEST_F(PlayTest, EveryTournamentPaysWhatItsPayTableShowsAndKeepsRunningTotals)
{
    // Relies on the definitions being numbered 1 to 24 without a gap.
    for (int definition = 1; definition <= 24; ++definition) {
        join(static_cast<Definition>(definition));
        SCOPED_TRACE(qPrintable(player.definition->name));
        const PayTableReader payTable(player.definition->slotDef);
        const SpincupSpinRequest bet = player.openingSpin();
        std::vector<Result> results;
        // Where NUCLEAR can be bought, a long batch checks many windows in one request; elsewhere
        // a single spin has to do.
        if (buy(PowerUpIds::NUCLEAR) == TaskResult::OK)
            results = player.ask(batchOf(500)).list.value();
        else
            results = {spin()};

        // The entry is new, so the totals start from the start amount and from zero.
        AmountVO balance = player.definition->startAmount;
        AmountVO winnings;
        for (const Result& result : results) {
            // Asserted, because after one wrong result the running totals would be wrong for all
            // that follow.
            ASSERT_EQ(winsOf(result), payTable.winsOn(result.reels, bet.coins));
            AmountVO payout;
            for (const SlotWinVO& win : result.wins)
                payout.add(*win.payout);
            ASSERT_EQ(result.payout, payout);
            ASSERT_EQ(payout.cents, result.credits * bet.coinSize.cents);
            ASSERT_EQ(result.bonusSymbolsWon, toText(result.reels).count("bonus"));
            // Wins go to the winnings and not to the balance, so the balance falls by what was
            // spent and does not rise.
            ASSERT_EQ(result.balance, balance.subtract(*result.spend));
            // Adding changes winnings itself, which carries the total on to the next result. A
            // bonus game played within a batch is added on top of the spin's payout.
            ASSERT_EQ(result.winnings, winnings.add(payout).add(result.nuclearBonusWin.value_or(AmountVO())));
        }
        EXPECT_EQ(player.status()->winnings(), winnings);
    }
}

TEST_F(PlayTest, ASpinThatNoMachineCouldAskForIsRefused)
{
    join(HARVEST_HOUR);
    using Request = SpincupSpinRequest;
    const std::pair<void (*)(Request&), TaskResult::Row> cases[] = {
        {[](Request& request) { request.coinSize = units(-10); }, TaskResult::INVALID_AMOUNT},
        {[](Request& request) { request.coins = 4; }, TaskResult::INVALID_AMOUNT},
        {[](Request& request) { request.paylines = {}; }, TaskResult::INVALID_PAYLINE},
        {[](Request& request) {
             // Naming a line twice is refused too.
             request.paylines = {1, 1};
         },
         TaskResult::INVALID_PAYLINE},
        {[](Request& request) { request.useFreeSpin = true; }, TaskResult::NOT_ENOUGH_CREDIT},
        {[](Request& request) { request.hold = {{0}}; }, TaskResult::POWERUP_NOT_AVAILABLE},
        {[](Request& request) { request.numberOfSpins = 5; }, TaskResult::POWERUP_NOT_AVAILABLE},
        {[](Request& request) { request.tourneyPlayerID = 99; }, TaskResult::TOURNEY_WRONG_SESSION},
    };
    for (const auto& [spoil, refusal] : cases) {
        Request request = player.openingSpin();
        spoil(request);
        EXPECT_EQ(player.attempt(request), refusal);
    }
    // The copy keeps the player's entry but logs in as another device, so both requests refer to a
    // tournament entry that is not its own.
    TaskCaller thief = player;
    thief.logIn("device-2");
    EXPECT_EQ(thief.attempt(player.openingSpin()), TaskResult::TOURNEY_WRONG_SESSION);
    EXPECT_EQ(thief.attempt(SpincupBuyPowerUpRequest{.powerUpID = 1}), TaskResult::POWERUP_NOT_IN_TOURNEY);
    // None of the refusals above has cost any credits.
    EXPECT_EQ(player.status()->balance(), player.definition->startAmount);

    spinUntil([](const Result& result) { return result.balance == AmountVO(); });
    EXPECT_EQ(player.attempt(player.openingSpin()), TaskResult::NOT_ENOUGH_CREDIT);
    // Brings new credits, so that the refusals after 30 minutes can only come from the time.
    player.registerNext();
    clock.advance(30min);
    EXPECT_EQ(player.attempt(player.openingSpin()), TaskResult::TOURNEY_CLOSED);
    EXPECT_EQ(buy(PowerUpIds::TURBO), TaskResult::TOURNEY_CLOSED);
}

TEST_F(PlayTest, APowerUpInForceIsNotChargedAgain)
{
    join(TIGER_TRAIL);
    for (const SpincupPowerUpRpcVO& offer : player.definition->availablePowerUps) {
        // Power-ups are priced in different currencies, so the balance is read in the currency of
        // the offer.
        const AmountVO before = player.balance(offer.currency);
        EXPECT_EQ(buy(offer.powerUpID), TaskResult::OK);
        EXPECT_EQ(buy(offer.powerUpID), TaskResult::POWERUP_ALREADY_ACTIVE);
        // Two purchases were tried and one was charged.
        EXPECT_EQ(player.balance(offer.currency), before - *offer.amount);
    }
    // All eight are in force side by side, since none has been used by a spin.
    EXPECT_THAT(player.status()->powerUps(),
                AllOf(SizeIs(8), Each(Field(&SpincupPowerUpRpcVO::count, Gt(0)))));
    EXPECT_EQ(buy(9), TaskResult::POWERUP_NOT_AVAILABLE);
}

TEST_F(PlayTest, AMultiplierWaitsForAPayingWinAndEndsWithIt)
{
    join(JUNGLE_CROWN);
    const PayTableReader payTable(player.definition->slotDef);
    for (const auto& [powerUp, factor] : {std::pair(PowerUpIds::MULTISMALL, 3), {PowerUpIds::MULTIBIG, 7}}) {
        ASSERT_EQ(buy(powerUp), TaskResult::OK);
        // Spins without credits, including those that win nothing but free spins, leave the
        // multiplier waiting.
        const Result win = spinUntil(&Result::credits);
        int plain = 0;
        // The window is read for one coin, which gives the credits before multiplying. A plain win
        // of 10 must come back as 30 with the first factor and as 70 with the second.
        for (const auto& [line, name, credits, spins] : payTable.winsOn(win.reels, 1))
            plain += credits;
        EXPECT_EQ(win.credits, plain * factor);
        EXPECT_EQ(win.payout, units(plain * factor));
        EXPECT_THAT(player.status()->powerUps(), IsEmpty());
    }
}

TEST_F(PlayTest, ReelsAreHeldOnlyAfterALossAndNeverTwiceRunning)
{
    join(TIGER_TRAIL);
    buy(PowerUpIds::HOLD);
    const auto attemptHold = [this](std::vector<int> reels) {
        SpincupSpinRequest request = player.openingSpin();
        request.hold = std::move(reels);
        return player.attempt(request);
    };
    spinUntil(&Result::credits);
    // A win cannot be held, even by a player who owns the power-up.
    EXPECT_EQ(attemptHold({0}), TaskResult::ONLY_ONE_HOLD);

    const Result loss = spinUntilLoss();
    // At least one reel has to turn, so holding all five is refused; reel 5 does not exist, as
    // they count from 0.
    EXPECT_EQ(attemptHold({0, 1, 2, 3, 4}), TaskResult::INVALID_HOLD);
    EXPECT_EQ(attemptHold({5}), TaskResult::INVALID_HOLD);
    // The two refused holds have not used up the chance: this one still starts from the same loss.
    const Result held = spin({0, 1, 2});
    EXPECT_TRUE(std::equal(held.reels.begin(), held.reels.begin() + 3, loss.reels.begin()));
    EXPECT_NE(held.reels, loss.reels);
    EXPECT_EQ(attemptHold({0}), TaskResult::ONLY_ONE_HOLD);
}

TEST_F(PlayTest, ANudgeMovesOneReelByOneRowForNothing)
{
    join(HARVEST_HOUR);
    for (const bool up : {false, true}) {
        buy(up ? PowerUpIds::NUDGEUP : PowerUpIds::NUDGE);
        spinUntil(&Result::credits);
        // The power-up is there, but a nudge may not follow a win.
        EXPECT_EQ(player.attempt(nudgeOf(1, up)), TaskResult::SPIN_FAILED);

        const Result loss = spinUntilLoss();
        // Each direction is a power-up of its own, so owning one does not allow the other.
        EXPECT_EQ(player.attempt(nudgeOf(1, !up)), TaskResult::POWERUP_NOT_AVAILABLE);
        EXPECT_EQ(player.attempt(nudgeOf(3, up)), TaskResult::PARAMETERS_MISSING);
        const Result nudged = player.ask(nudgeOf(1, up)).result.value();
        // With A, B, C on the reel, up leaves B, C as the top two rows, and down leaves A, B as
        // the bottom two.
        EXPECT_EQ(nudged.reels[1].mid(up ? 0 : 1, 2), loss.reels[1].mid(up ? 1 : 0, 2));
        EXPECT_EQ(nudged.reels[0], loss.reels[0]);
        EXPECT_EQ(nudged.balance, loss.balance);
        EXPECT_THAT(player.status()->powerUps(), IsEmpty());
    }
}

TEST_F(PlayTest, ANudgeBoughtBeforeABatchIsStillOfferedAfterItsWins)
{
    join(HARVEST_HOUR);
    spinUntilLoss();
    buy(PowerUpIds::NUDGE);
    std::vector<Result> batch;
    // Goes on until a batch ends with a win. NUCLEAR is bought in each round because a batch uses
    // it up, and the check for an empty batch has to come first, since back() needs an element.
    while (batch.empty() || batch.back().wins.empty()) {
        ASSERT_EQ(buy(PowerUpIds::NUCLEAR), TaskResult::OK);
        batch = player.ask(batchOf(1)).list.value();
    }
    // After a win from a single spin the nudge would be refused; after a batch it is accepted.
    const Result nudged = player.ask(nudgeOf(0, false)).result.value();
    EXPECT_EQ(nudged.reels[2], batch.back().reels[2]);
    EXPECT_THAT(player.status()->powerUps(), IsEmpty());
}

TEST_F(PlayTest, FreeSpinsThatTheMachineForgotAreGivenAgain)
{
    join(JUNGLE_CROWN);
    spinUntil(&Result::freeSpins);
    // Plays a machine that lost its tally: the next spin() asks for a paid spin while the backend
    // still owes free ones.
    const int forgotten = std::exchange(freeSpins, 0);
    const Result reminder = spin();
    // The paid spin may win free spins of its own on top of the forgotten ones, so the total can
    // be higher.
    EXPECT_GE(reminder.freeSpins, forgotten);
    EXPECT_THAT(reminder.wins, Contains(Field(&SlotWinVO::freeSpins, forgotten)));
    while (freeSpins > 0)
        EXPECT_EQ(spin().balance, reminder.balance);
    // The free spins were owed once: with the tally played out, the backend has none left either.
    EXPECT_EQ(player.attempt(batchOf(1)), TaskResult::NOT_ENOUGH_CREDIT);
}

TEST_F(PlayTest, AFreeSpinPaysAtTheBetThatWonItWhateverItNames)
{
    join(JUNGLE_CROWN);
    const AmountVO won = player.openingSpin().coinSize;
    SpincupSpinRequest larger = player.openingSpin();
    // Takes the last coin value of the machine; the assertion below makes sure that it really is
    // larger than the opening one.
    larger.coinSize = MachineConfig::parse(*player.definition->slotDef.slotConfig)
                          .value()
                          .coinsFor(Currency::FUNMON)
                          .value()
                          .values.back();
    larger.useFreeSpin = true;
    ASSERT_GT(larger.coinSize, won);

    int paying = 0;
    // A run of free spins may pay nothing, which would leave the payout checks comparing zeros, so
    // up to ten runs are tried.
    for (int round = 0; round < 10 && paying == 0; ++round) {
        Result last = spinUntil(&Result::freeSpins);
        while (freeSpins > 0) {
            const Result result = player.ask(larger).result.value();
            // These requests bypass spin(), so the tally is kept here; without it the loop would
            // not end.
            freeSpins += result.freeSpins - 1;
            paying += result.credits > 0 ? 1 : 0;
            EXPECT_EQ(result.payout, AmountVO(won.cents * result.credits));
            EXPECT_EQ(result.winnings, last.winnings + *result.payout);
            EXPECT_THAT(result.wins, Each(Field(&SlotWinVO::coinSize, Optional(won))));
            last = result;
        }
    }
    EXPECT_GT(paying, 0);
}

TEST_F(PlayTest, NuclearPlaysAtMostFiveHundredPaidSpinsAndAllFreeOnes)
{
    join(JUNGLE_CROWN);
    // Two more registrations bring credits enough for 500 paid spins at 20, which is 10'000.
    player.registerNext();
    player.registerNext();
    spinUntil(&Result::freeSpins);
    buy(PowerUpIds::NUCLEAR);
    const std::vector<Result> batch = player.ask(batchOf(9999)).list.value();
    for (const Result& result : batch) {
        // A free spin is known by its spend of zero. The tally begins with the spins won before
        // the batch, so ending at 0 shows that those were played too.
        freeSpins += result.freeSpins - (result.spend == AmountVO() ? 1 : 0);
        EXPECT_EQ(result.nuclearBonusWin.has_value(), result.startBonusGame);
    }
    EXPECT_EQ(std::ranges::count(batch, units(20), &Result::spend), 500);
    EXPECT_EQ(freeSpins, 0);
    // Without a bonus game in the batch, the comparison in the loop would prove little.
    EXPECT_THAT(batch, Contains(Field(&Result::startBonusGame, true)));
    EXPECT_FALSE(player.status()->bonusGameState());

    ASSERT_EQ(buy(PowerUpIds::NUCLEAR), TaskResult::OK);
    // Asking for no spins is refused when no free ones are left, and it does not use up the
    // power-up, as the next request shows.
    EXPECT_EQ(player.attempt(batchOf(0)), TaskResult::NOT_ENOUGH_CREDIT);
    EXPECT_THAT(player.ask(batchOf(1)).list, Optional(Not(IsEmpty())));
}

/// As a machine shows it once a game is over: the bar empties for the game that fills it, and the rest of a
/// batch may fill it again.
TEST_F(PlayTest, TheBarEmptiesForTheGameThatFillsItAndTheRestOfABatchFillsItAgain)
{
    join(JUNGLE_CROWN);
    EXPECT_EQ(spinUntilBonusGame().bonusBarCount, 0);
    // Finishes the open game, so that the bar is read with no game in progress.
    for (const int field : {0, 1, 2})
        pick(field);
    EXPECT_EQ(player.status()->bonusBarCount(), 0);

    buy(PowerUpIds::NUCLEAR);
    const std::vector<Result> batch = player.ask(batchOf(500)).list.value();
    bool isAfterAGame = false;
    bool isFilledAgain = false;
    for (const Result& result : batch) {
        if (result.startBonusGame)
            EXPECT_EQ(result.bonusBarCount, 0);
        // Checked before isAfterAGame is updated, so that the result which starts the first game
        // does not count as one after it.
        isFilledAgain = isFilledAgain || (isAfterAGame && result.bonusBarCount > 0);
        isAfterAGame = isAfterAGame || result.startBonusGame;
    }
    EXPECT_TRUE(isFilledAgain);
    EXPECT_EQ(player.status()->bonusBarCount(), batch.back().bonusBarCount);
}

TEST_F(PlayTest, ABonusGameJoinsTheWinningsWithItsLastPickOnly)
{
    join(JUNGLE_CROWN);
    EXPECT_EQ(player.attempt(SpincupBonusClickRequest{}), TaskResult::NO_BONUS_GAME);
    const AmountVO before = spinUntilBonusGame().winnings;
    // A value of -1 marks a field that has not been opened.
    EXPECT_THAT(player.status()->bonusGameState().value().fieldValues, AllOf(SizeIs(32), Each(-1)));
    EXPECT_EQ(player.attempt(SpincupBonusClickRequest{.clickFieldID = 32}), TaskResult::PARAMETERS_MISSING);

    // Field 31 is the last of the 32, since they count from 0.
    const auto first = pick(31);
    EXPECT_EQ(first.winAmount, units(first.fieldValues.at(31)));
    EXPECT_EQ(std::ranges::count(first.fieldValues, -1), 31);
    // Picking an open field again wins nothing and leaves a pick to be made.
    const auto repeated = pick(31);
    EXPECT_EQ(repeated.winAmount, AmountVO());
    EXPECT_EQ(repeated.remainingClickCount, 1);
    // The winnings stay as they were until the game is over; the last pick adds the whole total at
    // once.
    EXPECT_EQ(repeated.winTotalSpincup, before);
    const auto last = pick(4);
    EXPECT_EQ(last.winTotalBonusGame, first.winAmount + last.winAmount);
    EXPECT_EQ(last.winTotalSpincup, before + last.winTotalBonusGame);

    // A pick after the end gets the last answer again, so a client that missed the reply can ask
    // once more without winning twice.
    EXPECT_EQ(toBlob(pick(5)), toBlob(last));
    EXPECT_FALSE(player.status()->bonusGameState());
    // The next spin drops that answer, and a pick is then refused.
    spin();
    EXPECT_EQ(player.attempt(SpincupBonusClickRequest{}), TaskResult::NO_BONUS_GAME);
}

TEST_F(PlayTest, ABonusGameLeftOpenIsSettledByTheNextSpinOrByTheEnd)
{
    join(JUNGLE_CROWN);
    const AmountVO before = spinUntilBonusGame().winnings;
    const AmountVO picked = pick(0).winAmount;
    const Result next = spin();
    // Strictly greater, because the picks that were left open are made for the player and pay
    // something as well.
    EXPECT_GT(next.winnings, before + picked + *next.payout);

    const AmountVO beforeTheEnd = spinUntilBonusGame().winnings;
    // Long past the end of the tournament, where a spin would be refused, the pick still reports
    // the settled game with no clicks left.
    clock.advance(7 * 24h);
    const auto late = pick(7);
    EXPECT_EQ(late.remainingClickCount, 0);
    EXPECT_GT(late.winTotalSpincup, beforeTheEnd);
    EXPECT_EQ(late.winTotalSpincup, beforeTheEnd + late.winTotalBonusGame);
}

} // namespace
} // namespace spincup
