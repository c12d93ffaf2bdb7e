#include "tournament/TournamentTest.h"

#include "server/model/MainModel.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PowerUpIds::Id;
using enum PowerUpIds::Status;

SpincupSpinResultVO outcome(double balance, double winnings = 0, double payout = 0)
{
    SpincupSpinResultVO result{{.payout = AmountVO(payout), .reels = {{"a"}}, .balance = AmountVO(balance)},
                               AmountVO(winnings)};
    if (payout > 0)
        result.wins = {{.name = "three"}};
    return result;
}

/// Three results, of which the second pays.
SpincupSpinResponseVO batch()
{
    return {.list = {{outcome(300), outcome(150, 40, 40), outcome(0, 40)}}};
}

SpincupBonusClickResponseVO pickLeaving(int picks, double winnings)
{
    return {.fieldValues = {5, -1}, .winTotalSpincup = AmountVO(winnings), .remainingClickCount = picks};
}

class PlayTest : public TournamentTest {
protected:
    PlayTest()
    {
        enterLobby();
        play(ALPHA);
        QObject::connect(&server, &SpincupServer::slotSpinDone, &owner, [this](const SpinResultPtr& result) {
            spinsDone.push_back(result);
            if (result)
                server.releasePowerUpsAfter(*result);
        });
    }

    auto spinCall() { return wire.take<SpincupSpinRequest>(); }

    /// The player spins and leaves for a new machine while the spin is out; the spin's call.
    auto spinAndLeave()
    {
        machine->pressSpin();
        auto left = spinCall();
        machine.emplace(server);
        return left;
    }
    auto purchaseCall() { return wire.take("tourneyBuyPowerUp"); }

    void buy(int powerUp, TaskResult answer = TaskResult::OK)
    {
        startPurchase(powerUp);
        purchaseCall().answer(answer);
    }

    void spinTo(const SpincupSpinResultVO& result)
    {
        machine->pressSpin();
        spinCall().succeed({result});
        machine->finishSpin();
    }

    std::vector<int> allowed() const
    {
        std::vector<int> ids;
        for (int id = 0; id <= 9; ++id) {
            if (server.powerUps().isPowerAllowed(id))
                ids.push_back(id);
        }
        return ids;
    }

    /// The answer to the machine's own spin comes after an older one: the machine shows it, as one more
    /// result, and asks how things stand once that spin has ended.
    void answerOwnSpinAfterAnOlderOne(const ScriptedGameServer::CallOf<SpincupSpinRequest>& own,
                                      double balance, double winnings)
    {
        const std::size_t shown = machine->results.size();
        own.succeed({outcome(balance, winnings)});
        ASSERT_EQ(machine->results.size(), shown + 1);
        EXPECT_EQ(machine->results.back()->balance, AmountVO(balance));
        EXPECT_THAT(wire.waiting(), IsEmpty()) << "it waits for the end of that spin";
        machine->finishSpin();
        EXPECT_THAT(wire.waiting(), ElementsAre(SpincupGetMyTourneysRequest::requestName));
    }

    /// The registration's status as the server holds it, with those credits and that score.
    static std::shared_ptr<SpincupPlayerStatusVO> heldByServer(double balance, double winnings)
    {
        auto held = statusIn(ALPHA);
        held->setBalance(AmountVO(balance));
        held->setWinnings(AmountVO(winnings));
        return held;
    }

    /// Answers the list asked for with the status as the server holds it.
    void listServersStatus(double balance, double winnings)
    {
        wire.take<SpincupGetMyTourneysRequest>().succeed({{heldByServer(balance, winnings)}});
    }

    SpincupPlayerStatusVO& statusInAlpha() const { return *list.getTourneyFromId(ALPHA)->playerStatus(); }

    std::vector<SpinResultPtr> spinsDone;
    QObject owner;
};

TEST_F(PlayTest, ASpinGoesOutAndItsWinIsCountedUpFromTheScoreBefore)
{
    status().setWinnings(AmountVO(1'500));
    machine->pressSpin({0, 2});
    const auto call = spinCall();
    EXPECT_EQ(call.request.tourneyPlayerID, registrationIn(ALPHA));
    EXPECT_THAT(call.request.paylines, ElementsAre(1, 3, 12));
    EXPECT_EQ(call.request.hold, (std::vector{0, 2}));
    EXPECT_FALSE(call.request.useFreeSpin);
    call.succeed({outcome(9'850, 1'900, 400)});
    EXPECT_EQ(status().balance(), AmountVO(9'850));
    EXPECT_EQ(status().winnings(), AmountVO(1'900));

    AmountVO counted;
    QObject::connect(&server, &SpincupServer::slotCountUp, &owner,
                     [&](AmountVO amount) { counted = amount; });
    server.countUpProgress(AmountVO(250));
    EXPECT_EQ(counted, AmountVO(1'750));
    EXPECT_TRUE(server.spinInProgress());
    machine->finishSpin();
    EXPECT_FALSE(server.spinInProgress());
    EXPECT_EQ(spinsDone, machine->results);
}

TEST_F(PlayTest, EveryUnusableAnswerEndsASpinOrABatchAndOnlyAFaultOpensAPopup)
{
    auto cases = mishaps();
    auto withoutBalance = outcome(0);
    withoutBalance.balance.reset();
    const SpincupSpinResponseVO unusable[] = {
        {}, {.list = std::vector<SpincupSpinResultVO>()}, {withoutBalance}};
    for (const SpincupSpinResponseVO& reply : unusable)
        cases.push_back(
            {"no data", [reply](const Call& call) { call.answer(TaskResult::OK, amf::toValue(reply)); }});

    for (const Mishap& mishap : cases) {
        SCOPED_TRACE(mishap.name);
        machine->pressSpin();
        mishap.happenTo(spinCall());
        buy(NUCLEAR);
        ASSERT_TRUE(machine->has(SlotProperty::NUCLEAR_MODE));
        mishap.happenTo(spinCall());
        EXPECT_EQ(std::exchange(machine->spinErrors, {}).size(), 2);
        EXPECT_FALSE(machine->has(SlotProperty::NUCLEAR_MODE));
        EXPECT_EQ(stateOf(NUCLEAR), AVALIABLE);
    }
    EXPECT_THAT(popups, ElementsAre("tourneySpin_ConnectionFailed", "tourneySpin_ConnectionFailed"));
}

TEST_F(PlayTest, AResultWithASymbolThatTheMachineLacksEndsTheSpinAndAsksForThePlayersState)
{
    list.getDefinitionFromId(1)->slotDef.slotConfig =
        R"(<machine><reels><reel id="1"><symbol id="a"/><symbol id="b"/></reel></reels></machine>)";
    auto stranger = outcome(9'850, 70, 70);
    stranger.reels = {{"a", "zz"}};
    struct Case {
        const char* name;
        int powerUp;
        SpincupSpinResponseVO reply;
    };
    const Case cases[] = {{"spin", 0, {stranger}},
                          {"batch", NUCLEAR, {.list = {{outcome(9'950), stranger}}}},
                          {"nudge", NUDGE, {stranger}}};
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.name);
        if (sample.powerUp)
            buy(sample.powerUp);
        if (sample.powerUp == NUDGE)
            machine->pressNudge(0);
        else if (sample.powerUp != NUCLEAR) // whose purchase sends the batch
            machine->pressSpin();
        wire.take(sample.powerUp == NUDGE ? "tourneyNudge" : "tourneySpin")
            .answer(TaskResult::OK, amf::toValue(sample.reply));
        EXPECT_EQ(std::exchange(machine->spinErrors, {}).size(), 1);
        EXPECT_THAT(machine->results, IsEmpty());
        EXPECT_EQ(status().winnings(), AmountVO());
        EXPECT_THAT(wire.waiting(), ElementsAre("tourneyGetMyTourneys"));
        wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    }
    EXPECT_FALSE(machine->has(SlotProperty::NUCLEAR_MODE));
    EXPECT_TRUE(log.contains("the machine has no symbol \"zz\""));
    EXPECT_THAT(popups, IsEmpty());

    auto known = outcome(9'850, 70, 70);
    known.reels = {{"a", "b"}};
    spinTo(known);
    EXPECT_EQ(status().winnings(), AmountVO(70));
}

TEST_F(PlayTest, AFailedSpinCostsOnlyWhatTheServerHasTaken)
{
    machine->pressSpin();
    spinCall().breakConnection();
    machine->finishSpin();
    EXPECT_EQ(machine->credits, AmountVO(10'000));

    const auto onServer = statusIn(ALPHA);
    onServer->setBalance(AmountVO(9'850));
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(machine->credits, AmountVO(9'850));
}

/// The server carried out a spin whose answer was lost, and the list brings the bar that it left.
TEST_F(PlayTest, AListAfterALostSpinShowsTheServersBonusBar)
{
    const auto onServer = statusIn(ALPHA);
    onServer->setBonusBarCount(3);
    machine->pressSpin();
    spinCall().breakConnection();
    machine->finishSpin();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(machine->bonusBarCount, 3);
}

/// The server opened a bonus game for a spin whose answer was lost, and the list that brings it comes while
/// the machine still stops its reels.
TEST_F(PlayTest, ABonusGameListedWhileALostSpinEndsIsTakenUpAfterIt)
{
    machine->pressSpin();
    spinCall().breakConnection();
    const auto onServer = statusIn(ALPHA);
    onServer->setBonusGameState({{.remainingClickCount = 3}});
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(machine->resumedGames, 0) << "while the reels stop";
    machine->finishSpin();
    EXPECT_EQ(machine->resumedGames, 1);
}

/// The server used the multiplier on a spin whose answer was lost.
TEST_F(PlayTest, AListWithoutAPowerUpThatIsActivePutsItBackOnOffer)
{
    buy(MULTIBIG);
    ASSERT_EQ(stateOf(MULTIBIG), ACTIVE);
    machine->pressSpin();
    spinCall().breakConnection();
    machine->finishSpin();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    EXPECT_EQ(stateOf(MULTIBIG), AVALIABLE);
}

/// The player has left the machine, and logged in again, while the answer to a play or a purchase was out,
/// and the new session's first list has not come: the answer finds no status to change, and that list may
/// have been built before the server carried it out.
class AnswerWithoutStatusTest : public PlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnswerWithoutStatusTest, AsksHowThingsStand)
{
    const QString task = GetParam();
    amf::Value reply;
    if (task == SpincupSpinRequest::requestName) {
        machine->pressSpin();
        reply = amf::toValue(SpincupSpinRequest::Reply{outcome(9'850)});
    } else if (task == SpincupBonusClickRequest::requestName) {
        status().setBonusGameState({{.remainingClickCount = 2}});
        server.clickBonusField(0);
        reply = amf::toValue(pickLeaving(1, 40));
    } else {
        startPurchase(TURBO);
    }
    const auto call = wire.take(task);
    model.navigateToPlayLobbyScreen();
    list.resetAllPlayerStatusInList();
    ASSERT_FALSE(list.getTourneyFromTourneyPlayerId(registrationIn(ALPHA)));
    call.answer(TaskResult::OK, reply);
    EXPECT_THAT(wire.waiting(), ElementsAre(SpincupGetMyTourneysRequest::requestName));
}

INSTANTIATE_TEST_SUITE_P(, AnswerWithoutStatusTest,
                         testing::Values(SpincupSpinRequest::requestName,
                                         SpincupBonusClickRequest::requestName,
                                         SpincupBuyPowerUpRequest::requestName),
                         [](const auto& info) { return std::string(info.param); });

/// As above, but the new session's first list has brought the registration back before the answer came, and
/// its second, asked for before the answer too, comes after it: the answer may be older than the first list,
/// and the second keeps what the answer shows, so the server is asked.
TEST_F(PlayTest, AnAnswerFromBeforeALoginThatComesAfterItsListIsCaughtUp)
{
    machine->pressSpin();
    const auto spin = spinCall();
    model.navigateToPlayLobbyScreen();
    list.resetAllPlayerStatusInList();
    list.requestMyTourneyList();
    const auto first = wire.take<SpincupGetMyTourneysRequest>();
    list.requestMyTourneyList();
    const auto second = wire.take<SpincupGetMyTourneysRequest>();
    const auto onServer = heldByServer(0, 2'515);
    first.succeed({{onServer}});
    spin.succeed({outcome(9'850, 10)});
    second.succeed({{onServer}});
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(statusInAlpha().balance(), AmountVO(0));
    EXPECT_EQ(statusInAlpha().winnings(), AmountVO(2'515));
}

TEST_F(PlayTest, ARefusalAfterTheRegistrationHasLeftTheListStillStopsTheReels)
{
    machine->pressSpin();
    const auto spin = spinCall();
    server.tourneys().requestMyTourneyList();
    wire.take<SpincupGetMyTourneysRequest>().succeed({}); // the tournament has ended meanwhile
    spin.answer(TaskResult::fromCode(801));
    EXPECT_EQ(machine->spinErrors.size(), 1);
}

TEST_F(PlayTest, LateAnswersReachTheirOwnInstanceAndLeaveAnotherMachineAlone)
{
    buy(MULTIBIG);
    machine->pressSpin();
    machine->pressSpin();
    server.clickBonusField(0);
    server.clickBonusField(1);
    buy(NUCLEAR);
    play(BETA);
    machine->pressSpin();

    spinCall().succeed({outcome(9'850, 70, 70)});
    EXPECT_EQ(statusInAlpha().winnings(), AmountVO(70));
    spinCall().answer(TaskResult::fromCode(103));
    spinCall().succeed(batch());
    EXPECT_EQ(statusInAlpha().balance(), AmountVO(0));
    wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(2, 40));
    wire.take<SpincupBonusClickRequest>().breakConnection();
    EXPECT_EQ(statusInAlpha().bonusGameState().value().remainingClickCount, 2);

    EXPECT_TRUE(machine->results.empty() && machine->picks.empty() && machine->properties.empty());
    EXPECT_THAT(machine->spinErrors + machine->clickErrors, IsEmpty());
    EXPECT_THAT(spinsDone, testing::Each(nullptr));
    EXPECT_TRUE(server.spinInProgress());
    play(ALPHA);
    EXPECT_FALSE(server.spinInProgress());
    EXPECT_EQ(stateOf(MULTIBIG), AVALIABLE);
}

/// The player leaves the machine while a spin is out, and comes back to it. The server may carry that spin
/// out before the spins that follow it or after them, and only the server can say which figures are the
/// newer.
TEST_F(PlayTest, AnAnswerThatComesAfterThoseOfLaterSpinsLeavesTheFiguresToTheServer)
{
    const auto alone = spinAndLeave();
    alone.succeed({outcome(9'850, 30)});
    EXPECT_EQ(status().balance(), AmountVO(9'850)) << "nothing came after it";
    EXPECT_EQ(status().winnings(), AmountVO(30));
    EXPECT_THAT(wire.waiting(), IsEmpty());

    const auto overtaken = spinAndLeave();
    spinTo(outcome(9'700, 60));
    overtaken.succeed({outcome(9'550, 90)});
    EXPECT_EQ(machine->results.size(), 1);
    EXPECT_EQ(machine->credits, AmountVO(9'700));
    EXPECT_EQ(status().winnings(), AmountVO(60));

    listServersStatus(9'550, 90);
    EXPECT_EQ(machine->credits, AmountVO(9'550));
    EXPECT_EQ(status().balance(), AmountVO(9'550));
    EXPECT_EQ(status().winnings(), AmountVO(90));

    const auto whileWaiting = spinAndLeave();
    spinTo(outcome(9'400, 100));
    machine->pressSpin();
    const auto next = spinCall();
    whileWaiting.succeed({outcome(9'250, 130)});
    EXPECT_EQ(machine->results.size(), 1) << "the machine waits for the next spin's own answer";
    answerOwnSpinAfterAnOlderOne(next, 9'100, 160);
}

/// The player leaves the machine while a spin is out and comes back, and spins again or not, before the
/// answer comes. It belongs to the machine that has gone: the new one shows one result for one press.
TEST_F(PlayTest, AnAnswerForAMachineThatHasGoneIsNotShownOnTheNewOne)
{
    const auto alone = spinAndLeave();
    alone.succeed({outcome(9'850, 30)});
    EXPECT_THAT(machine->results, IsEmpty());
    EXPECT_EQ(machine->credits, AmountVO(9'850)) << "nothing came after it";
    EXPECT_EQ(status().winnings(), AmountVO(30));
    EXPECT_THAT(wire.waiting(), IsEmpty());

    const auto former = spinAndLeave();
    machine->pressSpin();
    const auto own = spinCall();
    former.succeed({outcome(9'850, 30)});
    EXPECT_THAT(machine->results, IsEmpty());
    answerOwnSpinAfterAnOlderOne(own, 9'700, 60);

    listServersStatus(9'550, 90);
    EXPECT_EQ(machine->credits, AmountVO(9'550));
    EXPECT_EQ(status().winnings(), AmountVO(90));
}

/// No machine presents such an answer, so its spin ends as it comes, without a result, and what the end of a
/// spin brings about, as the end of the tournament, follows. While the new machine's own spin is out, that
/// spin's end is the one.
TEST_F(PlayTest, AnAnswerForAMachineThatHasGoneEndsItsSpinWithoutAResult)
{
    const auto alone = spinAndLeave();
    alone.succeed({outcome(9'850, 30)});
    EXPECT_THAT(spinsDone, ElementsAre(testing::IsNull()));

    const auto former = spinAndLeave();
    machine->pressSpin();
    const auto own = spinCall();
    former.succeed({outcome(9'700, 60)});
    EXPECT_TRUE(server.spinInProgress());
    EXPECT_EQ(spinsDone.size(), 1U);
    own.succeed({outcome(9'550, 90)});
    machine->finishSpin();
    ASSERT_EQ(spinsDone.size(), 2U);
    EXPECT_EQ(spinsDone.back(), machine->results.back());
}

TEST_F(PlayTest, ABonusGameIsSavedWhilePicksRemainAndAFailedPickIsGivenBack)
{
    server.clickBonusField(0);
    wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(1, 0));
    for (const Mishap& mishap : mishaps()) {
        server.clickBonusField(1);
        mishap.happenTo(wire.take("tourneyBonusClick"));
    }
    EXPECT_EQ(machine->clickErrors.size(), mishaps().size());
    EXPECT_EQ(status().bonusGameState(), machine->picks.at(0));
    EXPECT_THAT(popups, IsEmpty());

    server.clickBonusField(1);
    wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(0, 900));
    EXPECT_FALSE(status().bonusGameState());
    EXPECT_EQ(status().winnings(), AmountVO(900));
}

TEST_F(PlayTest, ABonusGameThatTheServerNoLongerHasIsClosed)
{
    status().setBonusGameState({{.remainingClickCount = 2}});
    server.clickBonusField(0);
    wire.take<SpincupBonusClickRequest>().answer(TaskResult::NO_BONUS_GAME);
    EXPECT_EQ(machine->settledGames, 1);
    EXPECT_FALSE(status().bonusGameState());
}

/// The answer to a pick was lost, and the list brought the winnings with the game's total: the server's game
/// has ended. The next pick hears how, and the machine counts the total up to those winnings.
TEST_F(PlayTest, AGameThatEndedUnheardCountsItsTotalUpToTheWinnings)
{
    status().setWinnings(AmountVO(100));
    status().setBonusGameState({{.remainingClickCount = 2}});
    server.clickBonusField(0);
    wire.take<SpincupBonusClickRequest>().breakConnection();
    const auto onServer = statusIn(ALPHA);
    onServer->setWinnings(AmountVO(150));
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});

    server.clickBonusField(1);
    auto ended = pickLeaving(0, 150);
    ended.winTotalBonusGame = AmountVO(50);
    wire.take<SpincupBonusClickRequest>().succeed(ended);
    AmountVO counted;
    QObject::connect(&server, &SpincupServer::slotCountUp, &owner,
                     [&](AmountVO amount) { counted = amount; });
    server.countUpProgress(AmountVO(50));
    EXPECT_EQ(counted, AmountVO(150));
}

/// The answer to a pick is held back on the way. The next pick ends the game, the player spins, and only then
/// does the first pick's answer come, with the score and the game from before.
TEST_F(PlayTest, APickAnsweredAfterAnotherAnswerOfItsRegistrationIsCaughtUpOnceTheMachineRests)
{
    for (const bool isSpinOnShow : {false, true}) {
        SCOPED_TRACE(isSpinOnShow ? "while the spin is on show" : "after the spin");
        server.clickBonusField(0);
        const auto heldPick = wire.take<SpincupBonusClickRequest>();
        server.clickBonusField(1);
        wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(0, 140));
        machine->pressSpin();
        spinCall().succeed({outcome(9'000, 140)});
        if (!isSpinOnShow)
            machine->finishSpin();
        heldPick.succeed(pickLeaving(1, 40));
        if (isSpinOnShow) {
            EXPECT_THAT(wire.waiting(), IsEmpty()) << "a list asked during the spin is overtaken by it";
            machine->finishSpin();
        }
        ASSERT_THAT(wire.waiting(), ElementsAre("tourneyGetMyTourneys"));

        listServersStatus(9'000, 140);
        EXPECT_EQ(status().winnings(), AmountVO(140));
        EXPECT_FALSE(status().bonusGameState());
    }
}

TEST_F(PlayTest, ASpinDuringAPurchaseWaitsForItsEndUnlessNuclearWasBought)
{
    auto endings = mishaps();
    endings.push_back({"bought", [](const Call& call) { call.answer(TaskResult::OK); }});
    for (const Mishap& ending : endings) {
        startPurchase(TURBO);
        EXPECT_FALSE(machine->has(SlotProperty::BUTTONS_ENABLED));
        machine->pressSpin();
        const auto purchase = purchaseCall();
        EXPECT_THAT(wire.waiting(), IsEmpty());
        ending.happenTo(purchase);
        EXPECT_TRUE(machine->has(SlotProperty::BUTTONS_ENABLED)) << ending.name;
        EXPECT_FALSE(spinCall().request.useFreeSpin);
    }

    machine->credits = AmountVO(4 * machine->bet.total().cents);
    startPurchase(NUCLEAR);
    machine->pressSpin();
    purchaseCall().answer(TaskResult::OK);
    EXPECT_EQ(machine->spinErrors.size(), 1);
    EXPECT_EQ(spinCall().request.numberOfSpins, 4);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

TEST_F(PlayTest, LastingPowerUpsAreChargedAppliedAndActiveAgainOnReturning)
{
    for (const int id : {AUTOSPIN, TURBO, HOLD})
        buy(id);
    EXPECT_EQ(machine->autoSpins, 25);
    EXPECT_TRUE(machine->has(SlotProperty::TURBO_SPIN) && machine->has(SlotProperty::HOLD_BUTTONS));
    EXPECT_EQ(account(Currency::GOLD), FUNDS - AmountVO(300));
    play(BETA);
    EXPECT_EQ(stateOf(TURBO), AVALIABLE);
    play(ALPHA);
    EXPECT_EQ(stateOf(TURBO), ACTIVE);
}

TEST_F(PlayTest, ThePurchaseRuleAsksTheMachineTheOtherPowerUpsAndTheClock)
{
    EXPECT_THAT(allowed(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    machine->setProperty(SlotProperty::ALLOW_NUDGE, "false");
    clock.advance(7min);
    EXPECT_THAT(allowed(), ElementsAre(AUTOSPIN, TURBO, NUCLEAR, HOLD, MULTISMALL, MULTIBIG));
    clock.advance(1ms);
    buy(MULTISMALL);
    EXPECT_THAT(allowed(), ElementsAre(AUTOSPIN, TURBO, HOLD));
    buy(NUCLEAR);
    EXPECT_THAT(allowed(), IsEmpty());
}

TEST_F(PlayTest, ANudgeIsUsedByItsAnswerAndAMultiplierByTheNextPlainWin)
{
    buy(NUDGEUP);
    EXPECT_TRUE(machine->has(SlotProperty::NUDGE_MODE));
    machine->pressNudge(2);
    const auto nudge = wire.take<SpincupNudgeRequest>();
    EXPECT_TRUE(nudge.request.nudgeUp);
    EXPECT_EQ(stateOf(NUDGEUP), ACTIVE);
    nudge.succeed({outcome(10'000)});
    EXPECT_EQ(stateOf(NUDGEUP), AVALIABLE);
    EXPECT_EQ(status().powerUps().at(0).count, 0);

    buy(MULTIBIG);
    auto freeSpinsOnly = outcome(9'700);
    freeSpinsOnly.wins = {{.name = "scatter", .freeSpins = 3}};
    spinTo(freeSpinsOnly);
    EXPECT_EQ(stateOf(MULTIBIG), ACTIVE);
    spinTo(outcome(9'550, 700, 700));
    EXPECT_EQ(stateOf(MULTIBIG), AVALIABLE);

    machine->pressSpin();
    spinCall().succeed({outcome(9'400, 800, 100)});
    buy(MULTISMALL);
    machine->finishSpin();
    EXPECT_EQ(stateOf(MULTISMALL), ACTIVE) << "it was bought after that win";
}

/// A multiplier is bought while a spin is out, and the spin's answer, a plain win, comes after the
/// purchase's. Only the server can say whether it carried the spin out before the purchase, and the
/// multiplier still stands, or after it.
TEST_F(PlayTest, AWinAnsweredAfterAMultipliersPurchaseLeavesTheMultiplierToTheServer)
{
    for (const int countOnServer : {1, 0}) {
        SCOPED_TRACE(countOnServer ? "carried out before the purchase" : "carried out after it");
        machine->pressSpin();
        const auto spin = spinCall();
        buy(MULTIBIG);
        spin.succeed({outcome(9'850, 700, 700)});
        machine->finishSpin();
        ASSERT_THAT(wire.waiting(), ElementsAre("tourneyGetMyTourneys"));

        const auto onServer = heldByServer(9'850, 700);
        onServer->setPowerUps({{.powerUpID = MULTIBIG, .count = countOnServer}});
        wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
        EXPECT_EQ(status().powerUps().at(0).count, countOnServer);
        EXPECT_EQ(stateOf(MULTIBIG), countOnServer ? ACTIVE : AVALIABLE);
    }
}

TEST_F(PlayTest, ANudgeThatFailsIsKeptAndGoesBackOnOffer)
{
    buy(NUDGE);
    machine->pressNudge(0);
    wire.take("tourneyNudge").breakConnection();
    EXPECT_THAT(machine->spinErrors, ElementsAre("ConnectionFailed"));
    EXPECT_EQ(stateOf(NUDGE), AVALIABLE);
    EXPECT_EQ(status().powerUps().at(0).count, 1);
}

TEST_F(PlayTest, RefusalsOfAPurchaseGrantWithdrawOrComplainAndAlwaysRedrawTheStrip)
{
    OptionalText picture;
    QObject::connect(&server.powerUps().list(), &ListModel::refreshed, &owner,
                     [&] { picture = server.powerUps().getImageClass(HOLD, stateOf(HOLD)); });
    startPurchase(TURBO);
    EXPECT_EQ(picture, "ui/powerups/hold_transparent.png");
    purchaseCall().answer(TaskResult::POWERUP_NOT_IN_TOURNEY);
    EXPECT_EQ(picture, "ui/powerups/hold_normal.png");
    EXPECT_THAT(popups, ElementsAre("tourneyBuyPowerUp_1201"));

    buy(TURBO, TaskResult::POWERUP_MAX_EXDCEEDED);
    EXPECT_TRUE(machine->has(SlotProperty::TURBO_SPIN) && stateOf(TURBO) == ACTIVE);
    buy(NUDGE, TaskResult::POWERUP_ALREADY_ACTIVE);
    EXPECT_THAT(wire.waiting(), ElementsAre("getAccount"));
    buy(TURBO, TaskResult::POWERUP_NOT_AVAILABLE);
    EXPECT_EQ(stateOf(TURBO), AVALIABLE);
    EXPECT_EQ(stateOf(NUDGE), ACTIVE);
    EXPECT_EQ(account(Currency::GOLD), FUNDS);
}

/// A purchase whose answer was lost went through. A list that comes while a win is on show brings it, but the
/// strip takes it up only once the spin has ended, so the player can buy it again and is told that it is in
/// force: the status holds it once, as the server does, whether or not the list has brought it.
TEST_F(PlayTest, APurchaseRefusedAsInForceLeavesOneEntryOfIt)
{
    for (const bool isListed : {false, true}) {
        SCOPED_TRACE(isListed ? "a list brought it" : "no list brought it");
        play(isListed ? ALPHA : BETA);
        machine->pressSpin();
        spinCall().succeed({outcome(9'850, 100, 100)});
        if (isListed) {
            const auto onServer = heldByServer(9'850, 100);
            onServer->setPowerUps({{.powerUpID = HOLD, .count = 1}});
            list.requestMyTourneyList();
            wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
        }
        ASSERT_EQ(stateOf(HOLD), AVALIABLE);
        buy(HOLD, TaskResult::POWERUP_ALREADY_ACTIVE);
        machine->finishSpin();
        ASSERT_EQ(status().powerUps().size(), 1);
        EXPECT_EQ(status().powerUps().at(0).powerUpID, HOLD);
        EXPECT_EQ(stateOf(HOLD), ACTIVE);
        EXPECT_TRUE(machine->has(SlotProperty::HOLD_BUTTONS));
    }
}

TEST_F(PlayTest, APurchaseConfirmedAfterLeavingIsKeptAndLocksNothing)
{
    for (const int id : {TURBO, NUDGE, NUCLEAR}) {
        play(ALPHA);
        startPurchase(id);
        play(BETA);
        purchaseCall().answer(TaskResult::OK);
        EXPECT_EQ(stateOf(id), AVALIABLE);
        EXPECT_FALSE(machine->has(SlotProperty::TURBO_SPIN) || machine->has(SlotProperty::NUDGE_MODE));
    }
    EXPECT_THAT(wire.waiting(), IsEmpty());
    EXPECT_EQ(account(Currency::GOLD), FUNDS - AmountVO(300));

    play(ALPHA);
    EXPECT_EQ(stateOf(TURBO), ACTIVE);
    EXPECT_EQ(allowed().size(), 8);
    buy(NUCLEAR, TaskResult::POWERUP_ALREADY_ACTIVE);
    EXPECT_GT(spinCall().request.numberOfSpins, 1);
    EXPECT_EQ(account(Currency::GOLD), FUNDS - AmountVO(300));
}

TEST_F(PlayTest, NuclearAsksForWhatTheCreditsPayUpToItsLimitPlusTheFreeSpins)
{
    const std::tuple<double, SlotBet, int, int> cases[] = {
        {1'000, {AmountVO(5), 2, {"1", "2", "3", "4", "5"}}, 3, 23},
        {115, {AmountVO(1), 1, {}}, 0, 115},
        {730, {AmountVO(1), 1, {"1"}}, 4, 504},
        {730, {AmountVO(1), 0, {"1"}}, 2, 2}};
    for (const auto& [credits, bet, freeSpins, spins] : cases) {
        machine->credits = AmountVO(credits);
        machine->bet = bet;
        machine->freeSpins = freeSpins;
        buy(NUCLEAR);
        EXPECT_EQ(spinCall().request.numberOfSpins, spins);
    }
}

TEST_F(PlayTest, ABatchIsReplayedWithAPauseAfterEachWin)
{
    std::vector<Milliseconds> times;
    QObject::connect(&server, &SpincupServer::slotSpinDone, &owner,
                     [&] { times.push_back(clock.elapsed()); });
    buy(NUCLEAR);
    spinCall().succeed(batch());
    clock.advance(2'449ms);
    EXPECT_THAT(times, ElementsAre(2'050ms, 2'100ms, 2'400ms));
    EXPECT_TRUE(machine->has(SlotProperty::NUCLEAR_MODE) && stateOf(NUCLEAR) == ACTIVE);
    clock.advance(1ms);
    EXPECT_TRUE(!machine->has(SlotProperty::NUCLEAR_MODE) && stateOf(NUCLEAR) == AVALIABLE);
    EXPECT_EQ(status().powerUps().at(0).count, 0);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

/// Nuclear is bought while a spin or a nudge is out, and the server carries that play out after the batch.
/// Its answer comes before the batch's, while the replay waits for its first result, or during the replay;
/// the replay's older balances end on show.
TEST_F(PlayTest, APlayAnsweredWhileABatchIsOutOrShownIsCaughtUpOnceTheReplayEnds)
{
    const SpincupSpinResponseVO replay{.list = {{outcome(450), outcome(300, 40, 40), outcome(150, 40)}}};
    const amf::Value afterBatch = amf::toValue(SpincupSpinResponseVO{outcome(0, 40)});
    // How long after the batch's answer the play's comes; none: before it.
    using AnsweredAfter = std::optional<Milliseconds>;
    for (const auto& [play, answeredAfter] : {std::pair("tourneySpin", AnsweredAfter()),
                                              {"tourneySpin", 1'000ms},
                                              {"tourneySpin", 2'050ms},
                                              {"tourneyNudge", AnsweredAfter()},
                                              {"tourneyNudge", 0ms},
                                              {"tourneyNudge", 2'050ms}}) {
        SCOPED_TRACE(std::string(play) + " answered " +
                     (answeredAfter ? std::to_string(answeredAfter->count()) + " ms after the batch"
                                    : std::string("before the batch")));
        if (play == std::string_view("tourneyNudge")) {
            buy(NUDGE);
            machine->pressNudge(0);
        } else {
            machine->pressSpin();
        }
        const auto call = wire.take(play);
        buy(NUCLEAR);
        const auto batchCall = spinCall();
        if (!answeredAfter)
            call.answer(TaskResult::OK, afterBatch);
        batchCall.succeed(replay);
        if (answeredAfter) {
            clock.advance(*answeredAfter);
            call.answer(TaskResult::OK, afterBatch);
        }
        clock.advance(2'449ms - answeredAfter.value_or(0ms));
        EXPECT_THAT(wire.waiting(), IsEmpty()) << "a list asked before the replay's end is overtaken by it";
        clock.advance(1ms);
        ASSERT_THAT(wire.waiting(), ElementsAre("tourneyGetMyTourneys"));

        listServersStatus(0, 40);
        EXPECT_EQ(status().balance(), AmountVO(0));
        EXPECT_EQ(machine->credits, AmountVO(0));
        status().setBalance(machine->credits = AmountVO(10'000));
    }
}

/// As above, but the play's answer is lost: before the batch's answer comes, so that the list asked for at
/// once is overtaken by the batch, or during the replay. A list asked for before the replay's end would be
/// overwritten by the replay's older balances.
TEST_F(PlayTest, AReadForAPlayLostWhileABatchIsOutOrShownWaitsForTheReplaysEnd)
{
    const SpincupSpinResponseVO replay{.list = {{outcome(450), outcome(300, 40, 40), outcome(150, 40)}}};
    const auto onServer = heldByServer(0, 40);
    for (const bool isLostDuringReplay : {false, true}) {
        SCOPED_TRACE(isLostDuringReplay ? "lost during the replay" : "lost before the batch's answer");
        machine->pressSpin();
        const auto call = spinCall();
        buy(NUCLEAR);
        const auto batchCall = spinCall();
        if (!isLostDuringReplay) {
            call.breakConnection();
            const auto early = wire.take<SpincupGetMyTourneysRequest>();
            batchCall.succeed(replay);
            early.succeed({{onServer}});
        } else {
            batchCall.succeed(replay);
            clock.advance(1'000ms);
            call.breakConnection();
        }
        clock.advance(2'449ms - (isLostDuringReplay ? 1'000ms : 0ms));
        EXPECT_THAT(wire.waiting(), IsEmpty());
        clock.advance(1ms);
        wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
        EXPECT_EQ(status().balance(), AmountVO(0));
        EXPECT_EQ(machine->credits, AmountVO(0));
        clock.advance(1min);
        EXPECT_THAT(wire.waiting(), IsEmpty());
        status().setBalance(machine->credits = AmountVO(10'000));
    }
}

/// As above, but the batch's answer is still on its way when the list that the lost answer calls for comes,
/// and the server built that list after both plays: the replay's balances are older than the list's.
TEST_F(PlayTest, ABatchAnsweredAfterAListThatHoldsItIsCaughtUpOnceReplayed)
{
    const auto onServer = heldByServer(0, 40);
    machine->pressSpin();
    const auto call = spinCall();
    buy(NUCLEAR);
    const auto batchCall = spinCall();
    call.breakConnection();
    machine->finishSpin();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(machine->credits, AmountVO(0));

    batchCall.succeed({.list = {{outcome(450), outcome(300, 40, 40), outcome(150, 40)}}});
    clock.advance(2'449ms);
    EXPECT_THAT(wire.waiting(), IsEmpty());
    clock.advance(1ms);
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
    EXPECT_EQ(status().balance(), AmountVO(0));
    EXPECT_EQ(machine->credits, AmountVO(0));
}

/// A play-on is answered while a Nuclear replay runs, before its first result or between two: the replay's
/// balances are older than the play-on's credits, and the server holds both.
TEST_F(PlayTest, APlayOnAnsweredDuringAReplayIsCaughtUpOnceTheReplayEnds)
{
    const SpincupSpinResponseVO replay{.list = {{outcome(9'000), outcome(8'000), outcome(7'000)}}};
    for (const Milliseconds answeredAfter : {0ms, 2'050ms}) {
        SCOPED_TRACE(std::to_string(answeredAfter.count()) + " ms after the batch");
        buy(NUCLEAR);
        spinCall().succeed(replay);
        clock.advance(answeredAfter);
        SpincupRegisterEvent(server.activeTourney()).dispatch();
        confirmRegistration();
        clock.advance(2'149ms - answeredAfter);
        EXPECT_THAT(wire.waiting(), IsEmpty()) << "a list asked before the replay's end is overtaken by it";
        clock.advance(51ms);
        ASSERT_FALSE(server.isReplayingNuclearBatch());
        ASSERT_THAT(wire.waiting(), ElementsAre("tourneyGetMyTourneys"));

        const auto onServer = statusIn(ALPHA);
        onServer->setRegCount(status().regCount());
        onServer->setBalance(AmountVO(12'000));
        wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer}});
        EXPECT_EQ(status().balance(), AmountVO(12'000));
        EXPECT_EQ(machine->credits, AmountVO(12'000));
        status().setBalance(machine->credits = AmountVO(10'000));
    }
}

TEST_F(PlayTest, LeavingFromInsideAReplaySettlesEveryResultOnce)
{
    QObject::connect(&server, &SpincupServer::slotSpinDone, &owner, [&] { server.stopNuclearReplay(); });
    status().addPowerUp({.powerUpID = NUCLEAR, .count = 5});
    buy(NUCLEAR);
    spinCall().succeed(batch());
    clock.advance(2'050ms);
    EXPECT_FALSE(server.isReplayingNuclearBatch());
    EXPECT_EQ(machine->results.size(), 3);
    EXPECT_EQ(status().balance(), AmountVO(0));
    EXPECT_EQ(status().powerUps().at(0).count, 4);
}

TEST_F(PlayTest, ChangingThePageHandsARunningReplayToTheInstanceThatIsLeft)
{
    buy(NUCLEAR);
    spinCall().succeed(batch());
    model.navigateToPlayLobbyScreen();
    EXPECT_EQ(spinsDone.size(), 3);
    EXPECT_EQ(statusInAlpha().winnings(), AmountVO(40));
    EXPECT_EQ(statusInAlpha().balance(), AmountVO(0));
}

/// A spin whose answer is lost, and the request for the statuses that follows it is lost too.
class CatchUpTest : public PlayTest {
protected:
    static constexpr auto STATUSES = SpincupGetMyTourneysRequest::requestName;

    void loseSpinAndCatchUp()
    {
        machine->pressSpin();
        spinCall().breakConnection();
        machine->finishSpin();
        wire.take(STATUSES).breakConnection();
    }

    /// Whether the statuses are asked for again within that time, and not before.
    bool isAskedAgainAfter(Milliseconds delay)
    {
        clock.advance(delay - 1ms);
        if (wire.waiting().contains(STATUSES))
            return false;
        clock.advance(1ms);
        return wire.waiting().contains(STATUSES);
    }
};

TEST_F(CatchUpTest, IsAskedAgainAfterGrowingDelaysUntilItIsAnswered)
{
    loseSpinAndCatchUp();
    for (const Milliseconds delay : {1s, 2s, 4s, 4s}) {
        EXPECT_TRUE(isAskedAgainAfter(delay)) << delay.count();
        wire.take(STATUSES).breakConnection();
    }
    EXPECT_TRUE(isAskedAgainAfter(4s));
    listServersStatus(9'850, 70);
    EXPECT_EQ(machine->credits, AmountVO(9'850));
    EXPECT_EQ(status().winnings(), AmountVO(70));

    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

TEST_F(CatchUpTest, IsAskedAgainOnlyIfTheServerHasNotRefusedIt)
{
    for (const Mishap& mishap : mishaps()) {
        SCOPED_TRACE(mishap.name);
        machine->pressSpin();
        spinCall().breakConnection();
        machine->finishSpin();
        mishap.happenTo(wire.take(STATUSES));
        const bool isRefusal = QStringList{"refused", "session gone"}.contains(mishap.name);
        EXPECT_EQ(isAskedAgainAfter(1s), !isRefusal);
        if (!isRefusal)
            wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    }
}

/// The server keeps a game that a spin opens in the player's status, which the statuses bring should the
/// player leave before the first pick.
TEST_F(CatchUpTest, TheReadAfterASpinThatOpensABonusGameIsAskedAgainIfLost)
{
    machine->pressSpin();
    auto opens = outcome(9'850);
    opens.startBonusGame = true;
    spinCall().succeed({opens});
    machine->finishSpin();
    wire.take(STATUSES).breakConnection();
    EXPECT_TRUE(isAskedAgainAfter(1s));
    wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

TEST_F(CatchUpTest, EndsWhenTheTournamentIsOverOrThePlayerHasLoggedOut)
{
    loseSpinAndCatchUp();
    listInstances({{BETA}}); // the server no longer lists the tournament
    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());

    play(BETA);
    loseSpinAndCatchUp();
    mainModel().setPlayerID(MainModel::NOBODY);
    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

} // namespace
} // namespace spincup
