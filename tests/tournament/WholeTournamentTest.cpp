/*
 * Plays tournaments from login to prize with the real client against the practice server, once on
 * three reels and once on five. A second caller, the witness, uses the client's session to ask the
 * server for its own figures, and the helpers compare them with the client's status, machine and
 * accounts after each move. Time passes only when the test advances the clock, so each helper
 * sends its request, lets the answer come in and then compares. The first difference ends the
 * test.
 */
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "support/practice/PracticeStandIn.h"
#include "support/practice/TaskCaller.h"
#include "tournament/TournamentTest.h"
#include "tournament/model/BoardEvents.h"

#include <set>

namespace spincup {
namespace {

using testing::IsEmpty;
using enum PowerUpIds::Id;

/// The client against the practice server, in the tournament whose name is the parameter.
/// Every move ends in a comparison with what the server tells a second caller of the same session.
class WholeTournamentTest : public ClientTest, public testing::WithParamInterface<const char*> {
protected:
    WholeTournamentTest()
    {
        connectToServer();
        // No play screen listens here, so the test itself passes finished spins on. A null result
        // releases no power-ups but still reaches the automatic play-on. The connection ends with
        // owner, which as the last member is destroyed first.
        QObject::connect(&server, &SpincupServer::slotSpinDone, &owner, [this](const SpinResultPtr& result) {
            if (result)
                server.releasePowerUpsAfter(*result);
            server.autoRebuyHandler().handleSpinDone(result);
        });
    }

    void ask(const ControllerEvent& event)
    {
        event.dispatch();
        // Advancing by nothing runs the calls that are due, so the answer has been handled when
        // this returns.
        clock.advance(0ms);
    }

    void logIn()
    {
        ask(SpincupLoginEvent("device", {}, {}, "Ann", 7));
        ASSERT_TRUE(mainModel().isLoggedIn());
        // The witness has to speak for the same session, or the server would tell it about another
        // player.
        witness.login.sessionID = mainModel().sessionID();
        ask(SpincupDefinitionListEvent());
        refreshAccounts();
    }

    void refreshAccounts()
    {
        ask(GetAccountEvent(Currency::CASH));
        ask(GetAccountEvent(Currency::GOLD));
    }

    void buyIn()
    {
        const TourneyPtr tourney = list.getTourneyFromName(GetParam());
        ASSERT_TRUE(tourney);
        witness.choose(tourney->definition().id);
        ask(SpincupRegisterEvent(tourney));
        // Nothing here sets the active instance; the successful registration has to. The machine
        // is loaded after it, as a change of instance would unload it.
        ASSERT_EQ(server.activeTourney(), tourney);
        loadMachine();
    }

    void loadMachine()
    {
        // The bet comes from the server's opening spin, because the machine's own default of three
        // lines need not suit the tournament.
        const SpincupSpinRequest opening = witness.openingSpin();
        machine.emplace(server).bet = {opening.coinSize, opening.coins, opening.paylinesStr};
        compare();
    }

    void compare()
    {
        const auto theirs = witness.status();
        ASSERT_TRUE(theirs);
        EXPECT_EQ(status().balance(), theirs->balance());
        EXPECT_EQ(machine->credits, theirs->balance());
        EXPECT_EQ(status().winnings(), theirs->winnings());
        EXPECT_EQ(status().regCount(), theirs->regCount());
        EXPECT_EQ(status().bonusBarCount(), theirs->bonusBarCount());
        EXPECT_EQ(inForce(status()), inForce(*theirs));
        for (const Currency currency : {Currency::CASH, Currency::GOLD})
            EXPECT_EQ(account(currency), witness.balance(currency));
        // A single popup or error makes the comparison fail, so a test that expects one has to
        // empty the list before it compares again.
        EXPECT_THAT(popups + machine->spinErrors + machine->clickErrors, IsEmpty());
        // A failed ASSERT or EXPECT would end this function at most and let the calling loops spin
        // on. The exception ends the whole test, and the number of results tells how far it got.
        if (HasFailure())
            throw std::runtime_error(
                concat("They differ after ", machine->results.size(), " results").toStdString());
    }

    static std::set<int> inForce(const SpincupPlayerStatusVO& status)
    {
        std::set<int> ids;
        for (const SpincupPowerUpRpcVO& powerUp : status.powerUps()) {
            // An entry whose count has run down to 0 is treated like a missing one, so the two
            // sides may differ in whether they still list it.
            if (powerUp.count > 0)
                ids.insert(powerUp.powerUpID);
        }
        return ids;
    }

    void buy(int powerUp)
    {
        ASSERT_EQ(stateOf(powerUp), PowerUpIds::AVALIABLE);
        ASSERT_TRUE(server.powerUps().isPowerAllowed(powerUp));
        startPurchase(powerUp);
        clock.advance(0ms);
        EXPECT_EQ(stateOf(powerUp), PowerUpIds::ACTIVE);
        // The spins of a nuclear batch are replayed as time passes, and the client's figures can
        // be compared once the replay is over.
        while (server.isReplayingNuclearBatch())
            clock.advance(1s);
        compare();
    }

    // At least one result must have come in, since back on an empty vector is undefined.
    const SlotSpinResultVO& lastResult() const { return *machine->results.back(); }

    void spin(const std::vector<int>& hold = {})
    {
        machine->pressSpin(hold);
        presentResult();
    }

    void nudgeWith(int powerUp)
    {
        // The nudge needs a losing result to work on, so the spins come before the purchase.
        spinToLoss();
        buy(powerUp);
        machine->pressNudge(1);
        presentResult();
    }

    void presentResult()
    {
        clock.advance(1s);
        // The figures must agree while the result is still on show and again after finishSpin,
        // which can set off an automatic play-on.
        compare();
        machine->finishSpin();
        clock.advance(0ms);
        // A bonus game gets up to three picks, each compared by itself; without one the loop does
        // not run.
        for (int field = 0; lastResult().startBonusGame && field < 3; ++field) {
            server.clickBonusField(field);
            clock.advance(1s);
            compare();
        }
        compare();
    }

    /// After which a hold or a nudge is allowed.
    void spinToLoss()
    {
        // Wins, bonus symbols and remaining free spins each call for another spin. At least one
        // spin is made, so lastResult has something to read.
        do
            spin();
        while (!lastResult().wins.empty() || lastResult().bonusSymbolsWon > 0 || machine->freeSpins > 0);
    }

    void useEveryPowerUpButNuclear()
    {
        for (const int lasting : {AUTOSPIN, TURBO, HOLD})
            buy(lasting);
        spinToLoss();
        // The symbols are copied, because lastResult refers to the new result after the next spin.
        const QStringList heldReel = lastResult().reels.at(0);
        spin({0});
        EXPECT_EQ(lastResult().reels.at(0), heldReel);
        nudgeWith(NUDGE);
        nudgeWith(NUDGEUP);
        for (const int multiplier : {MULTISMALL, MULTIBIG}) {
            // The second multiplier is bought after the first has run out, so the two are never in
            // force together.
            buy(multiplier);
            while (server.powerUps().isActive(multiplier))
                spin();
        }
    }

    // Members are made in the order of declaration, and the witness needs the backend of the
    // practice server above it.
    PracticeStandIn& practice = PracticeStandIn::install();
    TaskCaller witness{practice.backend()};
    QObject owner;
};

TEST_P(WholeTournamentTest, ClientAndServerAgreeFromTheBuyInToThePrize)
{
    logIn();
    buyIn();
    const TourneyPtr tourney = server.activeTourney();
    server.autoRebuyHandler().addAutoRebuyId(tourney->tourneyID());
    useEveryPowerUpButNuclear();
    // The spins use up the credits, and the automatic play-on raises the count from 1 to 3 without
    // a further call.
    while (status().regCount() < 3)
        spin();
    // Picks must be empty on three reels and present on five, so one comparison covers both
    // parameters.
    EXPECT_EQ(machine->picks.empty(), lastResult().numOfReels() == 3)
        << "five reels should reach a bonus game";
    buy(NUCLEAR);
    // The batch spends the credits until they no longer pay for a bet, which is the condition for
    // the fourth entry below.
    EXPECT_LT(status().balance(), machine->bet.total());
    EXPECT_TRUE(server.autoRebuyHandler().attemptAutoRebuy(tourney));
    clock.advance(0ms);
    EXPECT_EQ(status().regCount(), 4);
    buy(NUCLEAR);

    // Four entries and both multipliers are far beyond what a prize needs.
    const AmountVO score = status().winnings();
    ASSERT_GE(score, tourney->definition().prizeLimit.cutOff);
    // The accounts are noted after the last purchase, so the prize alone can explain the rise that
    // is checked later.
    const AmountVO cashBefore = account(Currency::CASH);
    const AmountVO goldBefore = account(Currency::GOLD);
    model.navigateToResultsScreen();
    // The clock jumps to the end of the tournament, before which there is no finished result to
    // ask for.
    clock.advance(toDelay(tourney->getRemainingTime()));

    ask(SpincupGetPlayerResultsEvent());
    refreshAccounts();
    const SpincupResultRpcVO& result = *server.resultList().at(0);
    EXPECT_EQ(result.status, SpincupStatus(SpincupStatus::FINISHED));
    EXPECT_GT(result.cash, AmountVO());
    EXPECT_EQ(account(Currency::CASH), cashBefore + result.cash);
    EXPECT_EQ(account(Currency::GOLD), goldBefore + result.gold);

    model.setCurrentTourneyDetailsByID(result.tourneyID);
    ask(GetMessagesEvent());
    const auto own =
        std::ranges::find(model.currentTopRanks(), mainModel().playerID(), &SpincupRankV21VO::id);
    // The iterator is dereferenced below, so a missing rank has to stop the test here.
    ASSERT_NE(own, model.currentTopRanks().end());
    EXPECT_EQ((*own)->winnings, score);
    EXPECT_TRUE(
        toText(mainModel().playerMessages()).contains(concat("Rank ", (*own)->rank, " in ", GetParam())));

    ask(SpincupGetAchievementsEvent());
    const SpincupAchievementsV21VO& won = *model.playerAchievements();
    // One prize brings one medal, whichever of the three kinds it is.
    EXPECT_EQ(won.gold + won.silver + won.bronze, 1);
    ask(SpincupGetAvailableLeaderboardsEvent());
    model.leaderboardData().selectLeaderboard(result.prizeType);
    clock.advance(0ms);
    EXPECT_TRUE(model.leaderboardData().myStatusText().startsWith("You currently have 1 "));
    EXPECT_THAT(popups, IsEmpty());
    EXPECT_FALSE(log.contains(toText(mainModel().sessionID())));
}

TEST_P(WholeTournamentTest, ANuclearWhoseBatchFailedOutlivesALoginAndIsThenFiredWithoutCharge)
{
    logIn();
    buyIn();
    practice.failNext("tourneySpin");
    // The helper buy cannot be used here: its comparison would throw at the popup that the failed
    // spin brings.
    startPurchase(NUCLEAR);
    clock.advance(0ms);
    // The exchange also empties the list, or the comparisons after the second login would fail.
    EXPECT_EQ(std::exchange(popups, {}), QStringList{"tourneySpin_ConnectionFailed"});
    // The purchase has been paid for by now, so an equal balance at the end shows that the second
    // firing cost nothing.
    const AmountVO cashAfterPaying = account(Currency::CASH);

    model.navigateToLoginScreen();
    mainModel().setPlayerID(MainModel::NOBODY);
    logIn();
    // There is no new registration to choose the instance this time, so it is set by hand before
    // the machine is loaded.
    server.setActiveTourney(list.getTourneyFromName(GetParam()));
    loadMachine();
    spin();
    // The power-up must be available after the new login, and the spent balance shows that this
    // time the batch was played.
    buy(NUCLEAR);
    EXPECT_LT(status().balance(), machine->bet.total());
    EXPECT_EQ(account(Currency::CASH), cashAfterPaying);
}

// The names have to match tournaments of the practice server, as buyIn looks them up; the first
// has three reels, the second five.
INSTANTIATE_TEST_SUITE_P(OnThreeAndFiveReels, WholeTournamentTest,
                         testing::Values("Harvest Hour", "Tiger Trail"));

} // namespace
} // namespace spincup
