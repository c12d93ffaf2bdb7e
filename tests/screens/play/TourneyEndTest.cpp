/*
 * Checks how the end of a tournament reaches the player: with the machine at rest, with a spin or
 * a Nuclear batch still unanswered, from the details screen, and on opening a tournament that is
 * already over. The tests drive a running application and set the latency of its server, then
 * either let the clock run down or jump the server time known to the client to the end. The
 * server's seat holds a result as soon as it is played, while the client's status may lag behind
 * it, and several tests place the end in just that gap. The counter `ends` shows whether the end
 * has come and that it did not come twice.
 */
#include "PlayTest.h"

namespace spincup {
namespace {

/// As the client learns it: a new clock of the server takes several answers that agree on it.
void tellTheServersTime(const QDateTime& time)
{
    for (int confirmations = 0; confirmations < 5; ++confirmations)
        StaticUtils::setServerTime(time);
}

class TourneyEndTest : public PlayTest {
protected:
    /// On a machine whose credits pay for a Nuclear batch that reaches the cut-off.
    void enterWithCreditsForABigBatch()
    {
        app.enter(Practice::THREE_REELS);
        // The credits are raised in the server's seat, which decides what a batch can be played
        // with, not in the client's status.
        app.returnWith([](practice::Seat& seat) { seat.balance = AmountVO(seat.balance.cents * 10); });
    }
};

TEST_F(TourneyEndTest, APlayerGoesFromLoginToThePrizeInTheAccount)
{
    // Read before the first buy-in, so that the two buy-ins can be subtracted from it further
    // down.
    const AmountVO cashAtLogin = cash();
    app.click("playTourneyButton");
    app.click("Tiger Trail/detailsButton");
    const SpincupDefinition definition = app.tourney().definition();
    app.buyIn();
    EXPECT_EQ(app.page(), PLAY);
    EXPECT_EQ(app.popup(), "Let's Play!");
    app.answer("OK");
    EXPECT_EQ(app.machine().getCredits(), definition.startAmount);

    const auto spinToTheLastCredit = [&] {
        // The cap of 200 keeps the loop finite if the balance never reaches zero.
        for (int spins = 0; spins < 200 && app.status().balance() > AmountVO(); ++spins)
            app.spin();
    };
    spinToTheLastCredit();
    EXPECT_GE(asked("tourneyBonusClick"), 3);
    // With no credits left, the press brings up the offer of another buy-in instead of a spin.
    app.pressSpin();
    EXPECT_EQ(app.popup(), "Tourney Buy-in");
    app.answer("OK");
    EXPECT_EQ(app.machine().getCredits(), definition.startAmount);
    spinToTheLastCredit();

    const AmountVO winnings = app.seatOnServer().winnings;
    // An assertion, because the prize expected at the end rests on the winnings having reached the
    // cut-off.
    ASSERT_GE(winnings, cutOff());
    EXPECT_EQ(app.stage.text("totalWin"), winnings.toString(false, false));
    const AmountVO cashAfterPlay = cash();
    // Winnings stay out of the account until the settlement, so by now it has changed by the two
    // buy-ins alone.
    EXPECT_EQ(cashAfterPlay, cashAtLogin - definition.buyIn - definition.buyIn);

    advanceUntilLeft(0s);
    EXPECT_EQ(app.popup(), ENDED);
    EXPECT_THAT(app.stage.texts(), Contains(PRIZE_FOLLOWS));
    app.answer("OK");
    EXPECT_EQ(app.page(), LOBBY);

    app.await(
        "the settlement", [&] { return app.popup() == "Tourney settled!"; }, 2min);
    const QStringList told = app.stage.texts();
    app.answer("Ok");
    // The cut-off prize is the least a winner gets, so a higher prize passes too.
    EXPECT_GE(cash(), cashAfterPlay + definition.prizeLimit.getCutOffPrizeAmount(Currency::CASH));
    // The amount may stand inside a sentence: with commas removed and the text split at spaces,
    // "1,250" becomes the word "1250", which can be compared whole.
    EXPECT_THAT(told.join(' ').remove(',').split(' '), Contains((cash() - cashAfterPlay).toString(false)));
    EXPECT_EQ(ends, 1);
}

TEST_F(TourneyEndTest, TheTrophyIsCountedByTheNextRefreshOfTheAchievements)
{
    app.enter(Practice::TWO_MINUTES);
    app.returnWith([](practice::Seat& seat) { seat.winnings = AmountVO(1e9); });
    app.await(
        "the settlement", [&] { return app.popup() == "Tourney settled!"; }, 3min);
    // This local hides the fixture's asked(), so the count is spelled out through the server's
    // requests here and below. It is taken once the settlement is on show, so that a request sent
    // on closing the popup would be noticed.
    const qsizetype asked = app.server.requests().count("tourneyGetAchievements");
    app.closePopups();
    EXPECT_EQ(app.server.requests().count("tourneyGetAchievements"), asked)
        << "the settlement asks for nothing";
    app.await(
        "the trophy", [&] { return app.stage.texts("gTrophyButton").contains("1"); }, 90s);
    EXPECT_THAT(app.stage.texts("gTrophyButton"), Contains("1"));
}

TEST_F(TourneyEndTest, WaitsForTheSpinThatIsRunning)
{
    app.enter(Practice::TWO_MINUTES);
    advanceUntilLeft(3s);
    // With three seconds left and five of latency, the check four seconds on falls one second
    // after the time is up and one before the answer is due.
    app.server.setLatency(5s);
    app.pressSpin();
    app.advance(4s);
    EXPECT_EQ(app.stage.text("countdownText"), "00:00:00");
    EXPECT_EQ(app.machine().getProperty(SlotProperty::BUTTONS_ENABLED), "false");
    EXPECT_EQ(ends, 0);

    app.finishSpin();
    app.advance(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(app.popup(), ENDED);
    EXPECT_EQ(app.page(), LOBBY);
    EXPECT_EQ(asked("tourneySpin"), 1);
}

TEST_F(TourneyEndTest, NoAutomaticPlayOnFollowsTheSpinThatTheEndWaitedFor)
{
    app.openDetails(app.listed(Practice::TWO_MINUTES));
    app.buyIn("Auto Rebuy  ");
    app.closePopups();
    app.spin();
    const AmountVO lastBet = app.seatOnServer().last.bet.total();
    // The balance is exactly one bet, so the next spin uses up the credits, which is when an
    // automatic rebuy would register the player again.
    app.returnWith([&](practice::Seat& seat) { seat.balance = lastBet; });
    advanceUntilLeft(3s);
    app.server.setLatency(5s);
    // Counted after the player's own buy-in, so a later rise could come only from a rebuy.
    const qsizetype registrations = asked("tourneyRegister");
    app.pressSpin();
    app.advance(4s);
    EXPECT_EQ(ends, 0);

    app.finishSpin();
    app.advance(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(app.popup(), ENDED);
    EXPECT_EQ(asked("tourneyRegister"), registrations);
}

TEST_F(TourneyEndTest, APendingEndDoesNotFollowThePlayerIntoAnotherTournament)
{
    app.enter(Practice::TWO_MINUTES);
    advanceUntilLeft(2s);
    // The spin goes out with four seconds of latency and two seconds of play left. Three seconds
    // later the time is up and the answer is still out, so the player leaves with an end pending.
    app.server.setLatency(4s);
    app.pressSpin();
    app.server.setLatency(0s);
    app.advance(3s);
    app.navigateTo(LOBBY);

    app.enter(Practice::THREE_REELS);
    app.spin();
    EXPECT_EQ(app.page(), PLAY);
    EXPECT_EQ(ends, 0);
}

TEST_F(TourneyEndTest, ANuclearReplayCountsInFull)
{
    enterWithCreditsForABigBatch();
    app.buyPowerUp("Nuclear");
    ASSERT_GE(app.seatOnServer().winnings, cutOff());
    // Both assertions pin down the gap under test: the server has counted the whole batch, while
    // the client is still short of the cut-off in its replay.
    ASSERT_LT(app.status().winnings(), cutOff());

    // Jumping the server time brings the end at once. Advancing the clock that far would let the
    // replay finish first.
    tellTheServersTime(app.tourney().getEndTime());
    app.advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(app.stage.texts(), Contains(PRIZE_FOLLOWS));
    app.advance(5s);
    EXPECT_EQ(ends, 1);
}

/// The server plays a batch as it takes the request, so the end waits for its answer as for a spin's. A batch
/// is sold only with three minutes left by the client's clock, which may be behind the server's.
TEST_F(TourneyEndTest, ANuclearBatchThatIsOutWhenTheTimeRunsOutCountsInFull)
{
    enterWithCreditsForABigBatch();
    // The request arrives without delay and the answer takes five seconds. The checks come after
    // three seconds in all, when the end must wait, and after eight, when the answer is in.
    app.server.delayNext("tourneySpin", 0ms, 5s);
    app.buyPowerUp("Nuclear");
    app.advance(1s);
    ASSERT_GE(app.seatOnServer().winnings, cutOff());
    ASSERT_LT(app.status().winnings(), cutOff());

    tellTheServersTime(app.tourney().getEndTime());
    app.advance(2s);
    EXPECT_EQ(ends, 0);
    app.advance(5s);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(app.stage.texts(), Contains(PRIZE_FOLLOWS));
}

TEST_F(TourneyEndTest, AWinnerIsKnownWithoutAMachine)
{
    app.enter(Practice::TWO_MINUTES);
    const TourneyPtr tourney = tourneyServer().activeTourney();
    // The winnings sit exactly at the cut-off, the lowest amount that still wins.
    app.status().setWinnings(cutOff());
    app.navigateTo(LOBBY);
    app.openDetails(tourney);
    app.click("regButton");
    EXPECT_EQ(app.popup(), "So far, so good!");

    app.closePopups();
    app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    // Opening the details puts no machine on screen, so the message at the end has to come from
    // what is known about the tournament itself.
    app.openDetails(tourney);
    advanceUntilLeft(0s);
    EXPECT_THAT(app.stage.texts(), Contains(PRIZE_FOLLOWS));
    EXPECT_EQ(tourney->playerStatus(), nullptr);
}

TEST_F(TourneyEndTest, ATournamentThatIsOverWhenOpenedEndsOnce)
{
    const TourneyPtr over = app.listed(Practice::TWO_MINUTES);
    app.advance(3min);
    for (const int visit : {1, 2}) {
        app.navigateTo(LOBBY);
        app.openDetails(over);
        app.advance(3s);
        // One end for each visit: the second opening ends the tournament anew, but neither visit
        // does so twice.
        EXPECT_EQ(ends, visit);
        EXPECT_THAT(app.stage.texts(), Contains("You did not win any prizes this time."));
        app.answer("OK");
        EXPECT_EQ(app.popup(), "");
        EXPECT_EQ(app.page(), LOBBY);
        EXPECT_EQ(tourneyServer().activeTourney(), nullptr);
    }
}

/// The player leaves the machine while a spin is out and comes back to it, and the time runs out before that
/// answer comes, for a machine that has gone; the new machine rests, or has a spin of its own out.
class GoneMachineTest : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(GoneMachineTest, TheEndComesWhileTheAnswerForAMachineThatHasGoneIsOut)
{
    const bool spinsAgain = GetParam();
    app.enter(Practice::TWO_MINUTES);
    const TourneyPtr tourney = tourneyServer().activeTourney();
    advanceUntilLeft(8s);
    // The answer is due ten seconds after a press made with eight left, so two seconds after the
    // end. It is still out at the check one second after the end.
    app.server.delayNext("tourneySpin", 0s, 10s);
    app.pressSpin();
    app.navigateTo(LOBBY);
    app.openDetails(tourney);
    app.closePopups();
    app.click("regButton");
    app.awaitMachine();
    if (spinsAgain) {
        app.server.delayNext("tourneySpin", 0s, 10s);
        app.pressSpin();
    }
    advanceUntilLeft(0s);
    app.advance(1s);
    // A resting machine ends at once although the old answer is out, since only a spin of its own
    // may hold the end back.
    EXPECT_EQ(ends, spinsAgain ? 0 : 1);

    app.await("the end", [&] { return ends > 0; });
    EXPECT_EQ(app.popup(), ENDED);
    EXPECT_EQ(app.page(), LOBBY);
    // Longer than either delay, so both answers have come in by now and must not bring a second
    // end or replace the popup.
    app.advance(15s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(app.popup(), ENDED);
    EXPECT_EQ(asked("tourneySpin"), spinsAgain ? 2 : 1);
}

// The empty first argument leaves the test names without a prefix, and the lambda names each case
// after its flag.
INSTANTIATE_TEST_SUITE_P(, GoneMachineTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "ItsOwnSpinOut" : "AtRest"; });

/// The time runs out while a winning spin's reels come to rest, or while its win is counted up.
class LastSpinTest : public PlayTest, public testing::WithParamInterface<bool> {};

TEST_P(LastSpinTest, ItsWinIsInTheTotalOnShowBeforeTheEnd)
{
    const bool duringTheCountUp = GetParam();
    app.enter(Practice::TWO_MINUTES);
    SpincupServer& server = tourneyServer();
    bool isCounting = false;
    // These two signals bracket the count-up, so `isCounting` tells the two cases of the test
    // apart.
    QObject::connect(&server, &SpincupServer::slotCountUp, &app.pModel(), [&] { isCounting = true; });
    QObject::connect(&server, &SpincupServer::slotSpinDone, &app.pModel(), [&] { isCounting = false; });
    // A tick of the countdown checks the server clock right after it has been reported.
    std::optional<AmountVO> finalWinnings;
    QString shownAtTheTimeUp;
    QObject::connect(&app.pModel(), &SpincupDetailsScreenPM::countdownValueChanged, &app.pModel(), [&] {
        // The client already has the win in its status, but the win box still shows less: the
        // answer is in and its win not yet on show.
        const bool isAnswered =
            server.spinInProgress() && app.status().winnings() > app.pModel().winbox().amount();
        // Acts once, at the first tick that falls into the phase under test. Later ticks would
        // overwrite the values kept for the comparison.
        if (finalWinnings || !isAnswered || isCounting != duringTheCountUp)
            return;
        finalWinnings = app.seatOnServer().winnings;
        shownAtTheTimeUp = app.stage.text("totalWin");
        tellTheServersTime(app.tourney().getEndTime());
    });

    QString shownBeforeTheEnd;
    // A losing spin never meets the condition above, so spins go on until a win brings the end, or
    // 100 have been played.
    for (int spins = 0; spins < 100 && ends == 0; ++spins) {
        app.pressSpin();
        app.await("the end of the spin", [&] {
            // The text is read again on each poll until the end comes, so what remains is the last
            // total shown before it.
            if (ends == 0)
                shownBeforeTheEnd = app.stage.text("totalWin");
            return ends > 0 || app.isAtRest();
        });
    }
    ASSERT_TRUE(finalWinnings);
    // Shows that the total was still incomplete when the time ran out. Without this, the next
    // check could pass with nothing having been waited for.
    EXPECT_NE(shownAtTheTimeUp, finalWinnings->toString(false, false));
    EXPECT_EQ(shownBeforeTheEnd, finalWinnings->toString(false, false));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(app.popup(), ENDED);
}

INSTANTIATE_TEST_SUITE_P(, LastSpinTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "DuringTheCountUp" : "AsTheReelsStop"; });

} // namespace
} // namespace spincup
