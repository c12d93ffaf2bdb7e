#include "tournament/TournamentTest.h"
#include "tournament/lobby/StatusCatchUp.h"

namespace spincup {
namespace {

using testing::Contains;

SpincupSpinResultVO outcome(double balance, double winnings = 0)
{
    return {{.payout = AmountVO(0), .reels = {{"a"}}, .balance = AmountVO(balance)}, AmountVO(winnings)};
}

SpincupBonusClickResponseVO pickLeaving(int picks, double winnings)
{
    return {.fieldValues = {5, -1}, .winTotalSpincup = AmountVO(winnings), .remainingClickCount = picks};
}

std::shared_ptr<SpincupPlayerStatusVO> withCredits(std::shared_ptr<SpincupPlayerStatusVO> status,
                                                   double balance)
{
    status->setBalance(AmountVO(balance));
    return status;
}

/// The player's statuses are asked for in the lobby, and the answer, which the server built before the player
/// bought into ALPHA, comes once the machine is open.
class LateListTest : public TournamentTest {
protected:
    using ListCall = ScriptedGameServer::CallOf<SpincupGetMyTourneysRequest>;

    LateListTest()
    {
        enterLobby();
        list.requestMyTourneyList();
        oldList.emplace(wire.take<SpincupGetMyTourneysRequest>());
        play(ALPHA);
    }

    void deliverOldList(PlayerStatusList statuses) const { oldList->succeed({std::move(statuses)}); }

    ListCall newList() const
    {
        list.requestMyTourneyList();
        return wire.take<SpincupGetMyTourneysRequest>();
    }

    /// A spin goes out and its answer is lost while a purchase of that power-up is out, whose answer comes
    /// before that of the catch-up, which is returned.
    ListCall purchaseDuringALostSpin(int powerUpID)
    {
        deliverOldList({});
        machine->pressSpin();
        const auto spin = wire.take<SpincupSpinRequest>();
        startPurchase(powerUpID);
        const auto purchase = wire.take("tourneyBuyPowerUp");
        spin.breakConnection();
        machine->finishSpin();
        ListCall catchUp = wire.take<SpincupGetMyTourneysRequest>();
        purchase.answer(TaskResult::OK);
        return catchUp;
    }

    /// The registration, its id and its credits are what the client made them, and the next spin goes out for
    /// it and ends.
    void expectToPlayOn(AmountVO credits)
    {
        ASSERT_TRUE(active().playerStatus());
        EXPECT_TRUE(active().playerRegistered());
        EXPECT_EQ(server.tourneyPlayerID(), registrationIn(ALPHA));
        EXPECT_EQ(status().balance(), credits);
        EXPECT_EQ(machine->credits, credits);
        EXPECT_FALSE(server.spinInProgress());

        machine->pressSpin();
        const auto spin = wire.take<SpincupSpinRequest>();
        EXPECT_EQ(spin.request.tourneyPlayerID, registrationIn(ALPHA));
        const std::size_t shown = machine->results.size();
        spin.succeed({outcome(1'234)});
        EXPECT_EQ(machine->results.size(), shown + 1);
        machine->finishSpin();
        EXPECT_FALSE(server.spinInProgress());
        EXPECT_EQ(status().balance(), AmountVO(1'234));
    }

    std::optional<ListCall> oldList;
};

TEST_F(LateListTest, AnOldListKeepsTheRegistrationAndItsPlayOnButGivesOtherInstancesTheirStatus)
{
    deliverOldList({});
    expectToPlayOn(AmountVO(10'000));

    list.requestMyTourneyList();
    oldList.emplace(wire.take<SpincupGetMyTourneysRequest>());
    SpincupRegisterEvent(list.getTourneyFromId(ALPHA)).dispatch(); // a play-on of 50.00 credits
    confirmRegistration();
    deliverOldList({statusIn(BETA), withCredits(statusIn(ALPHA), 1'234)});
    EXPECT_TRUE(list.getTourneyFromId(BETA)->playerRegistered());
    EXPECT_EQ(status().regCount(), 2);
    expectToPlayOn(AmountVO(6'234));
}

TEST_F(LateListTest, ASpinThatIsOutWhenAnOldListComesReachesTheMachine)
{
    machine->pressSpin();
    const auto spin = wire.take<SpincupSpinRequest>();
    deliverOldList({});
    spin.succeed({outcome(9'850, 300)});
    EXPECT_EQ(machine->results.size(), 1);
    machine->finishSpin();
    EXPECT_EQ(status().winnings(), AmountVO(300));
    expectToPlayOn(AmountVO(9'850));
}

TEST_F(LateListTest, ABonusGameThatIsOpenWhenAnOldListComesEnds)
{
    server.clickBonusField(0);
    wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(1, 0));
    deliverOldList({});

    server.clickBonusField(1);
    const auto pick = wire.take<SpincupBonusClickRequest>();
    EXPECT_EQ(pick.request.tourneyPlayerID, registrationIn(ALPHA));
    pick.succeed(pickLeaving(0, 900));
    EXPECT_EQ(machine->picks.size(), 2);
    EXPECT_FALSE(status().bonusGameState());
    EXPECT_EQ(status().winnings(), AmountVO(900));
    expectToPlayOn(AmountVO(10'000));
}

TEST_F(LateListTest, AnOldListWithTheSameRegistrationRollsNothingBackButANewOneIsBelieved)
{
    machine->pressSpin();
    wire.take<SpincupSpinRequest>().succeed({outcome(9'850, 400)});
    machine->finishSpin();

    deliverOldList({withCredits(statusIn(ALPHA), 10'000)});
    EXPECT_EQ(status().winnings(), AmountVO(400));
    expectToPlayOn(AmountVO(9'850));

    newList().succeed({{withCredits(statusIn(ALPHA), 7'000)}});
    EXPECT_EQ(status().balance(), AmountVO(7'000));
    EXPECT_EQ(machine->credits, AmountVO(7'000));
}

/// The server carries out a spin whose answer is lost, and the list asked for before that spin comes after
/// the one that the client asks for to catch up.
TEST_F(LateListTest, AListAskedBeforeTheOneOnShowRollsNothingBack)
{
    deliverOldList({});
    const ListCall beforeSpin = newList();
    machine->pressSpin();
    wire.take<SpincupSpinRequest>().breakConnection();
    machine->finishSpin();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{withCredits(statusIn(ALPHA), 9'750)}});
    EXPECT_EQ(machine->credits, AmountVO(9'750));

    beforeSpin.succeed({{withCredits(statusIn(ALPHA), 10'000)}});
    expectToPlayOn(AmountVO(9'750));
}

/// Two lists are out at once, and the older one comes first with other figures than those on show: the
/// newer one is newer still.
TEST_F(LateListTest, AnOlderListAnsweredFirstLeavesTheNewerOneItsFigures)
{
    deliverOldList({});
    const ListCall older = newList();
    const ListCall newer = newList();
    older.succeed({{withCredits(statusIn(ALPHA), 9'000)}});
    EXPECT_EQ(machine->credits, AmountVO(9'000));
    newer.succeed({{withCredits(statusIn(ALPHA), 8'000)}});
    expectToPlayOn(AmountVO(8'000));
}

/// A Nuclear batch whose answer is lost reached the server after a spin that the machine still shows: the
/// catch-up's list, which comes before the spin has been shown, holds the newer credits.
TEST_F(LateListTest, AListThatComesWhileASpinIsShownGivesTheMachineItsCreditsAfterIt)
{
    deliverOldList({});
    machine->pressSpin();
    wire.take<SpincupSpinRequest>().succeed({outcome(9'850)});
    newList().succeed({{withCredits(statusIn(ALPHA), 7'000)}});
    EXPECT_EQ(machine->credits, AmountVO(9'850)) << "while the spin is on show";
    machine->finishSpin();
    expectToPlayOn(AmountVO(7'000));
}

/// A purchase answered after the catch-up for a lost spin went out changes only the power-ups: the list still
/// brings the spin's credits and score, and keeps the power-up.
TEST_F(LateListTest, APurchaseAnsweredAfterACatchUpLeavesItTheFigures)
{
    const ListCall catchUp = purchaseDuringALostSpin(PowerUpIds::TURBO);

    auto afterSpin = withCredits(statusIn(ALPHA), 9'980);
    afterSpin->setWinnings(AmountVO(100));
    catchUp.succeed({{afterSpin}});
    EXPECT_EQ(status().winnings(), AmountVO(100));
    EXPECT_TRUE(std::ranges::any_of(
        status().powerUps(), [](const auto& powerUp) { return powerUp.powerUpID == PowerUpIds::TURBO; }));
    expectToPlayOn(AmountVO(9'980));
}

/// The server sells a multiplier while a spin is out and uses it on that spin, whose answer is lost. The
/// purchase's answer comes before the catch-up, which keeps the multiplier as bought: only a list asked for
/// after the purchase tells that it has been used.
TEST_F(LateListTest, AMultiplierThatALostSpinUsedAfterItsSaleIsCaughtUp)
{
    const ListCall catchUp = purchaseDuringALostSpin(PowerUpIds::MULTIBIG);
    ASSERT_EQ(stateOf(PowerUpIds::MULTIBIG), PowerUpIds::ACTIVE);

    const auto afterSpin = withCredits(statusIn(ALPHA), 10'700);
    catchUp.succeed({{afterSpin}});
    clock.advance(StatusCatchUp::FIRST_DELAY);
    ASSERT_THAT(wire.waiting(), Contains("tourneyGetMyTourneys"));
    wire.take<SpincupGetMyTourneysRequest>().succeed({{withCredits(statusIn(ALPHA), 10'700)}});
    EXPECT_EQ(stateOf(PowerUpIds::MULTIBIG), PowerUpIds::AVALIABLE);
    EXPECT_FALSE(
        std::ranges::any_of(status().powerUps(), [](const auto& powerUp) { return powerUp.count > 0; }));
    expectToPlayOn(AmountVO(10'700));
}

/// The server builds a list after it has made a purchase whose answer comes after the list: adding the
/// power-up to the list's would count it twice.
TEST_F(LateListTest, APurchaseAnsweredAfterAListThatHoldsItIsCaughtUp)
{
    deliverOldList({});
    startPurchase(PowerUpIds::AUTOSPIN);
    const auto purchase = wire.take("tourneyBuyPowerUp");
    const auto bought = [] {
        auto made = statusIn(ALPHA);
        made->setPowerUps({{.powerUpID = PowerUpIds::AUTOSPIN, .count = 25}});
        return made;
    };
    newList().succeed({{bought()}});
    purchase.answer(TaskResult::OK);
    ASSERT_THAT(wire.waiting(), testing::ElementsAre("tourneyGetMyTourneys"));
    wire.take<SpincupGetMyTourneysRequest>().succeed({{bought()}});
    EXPECT_EQ(status().powerUps().size(), 1);
    expectToPlayOn(AmountVO(10'000));
}

/// The tournament ends on the server while the player plays, and a list that says so comes first.
TEST_F(LateListTest, ASpinOrAPickOfARegistrationThatHasLeftTheListStillEnds)
{
    machine->pressSpin();
    const auto spin = wire.take<SpincupSpinRequest>();
    deliverOldList({});
    newList().succeed({});
    ASSERT_EQ(server.tourneyPlayerID(), 0);
    spin.succeed({outcome(9'850)});
    EXPECT_EQ(machine->spinErrors.size(), 1);
    EXPECT_FALSE(server.spinInProgress());
    EXPECT_THAT(wire.waiting(), Contains("tourneyGetMyTourneys")) << "no catch-up";
    wire.take<SpincupGetMyTourneysRequest>().succeed({});

    server.clickBonusField(2);
    const auto refused = wire.take<SpincupBonusClickRequest>();
    EXPECT_EQ(refused.request.tourneyPlayerID, registrationIn(ALPHA));
    refused.answer(TaskResult::NOT_REGISTERED);
    EXPECT_EQ(machine->clickErrors.size(), 1);
    EXPECT_THAT(wire.waiting(), Contains("tourneyGetMyTourneys")) << "no catch-up";

    server.clickBonusField(2);
    wire.take<SpincupBonusClickRequest>().succeed(pickLeaving(0, 500));
    EXPECT_EQ(machine->picks.size(), 1);
}

} // namespace
} // namespace spincup
