/*
 * Plays registrations, play-ons and automatic play-ons of the tournament client against a game
 * server whose answers the test gives by hand. A test dispatches an event, takes the request off
 * the wire and decides when and how it is answered, so answers can be late, lost or in the wrong
 * order. Checks then read the player's status, the machine's credits, the account, the popups and
 * the requests still waiting. Most figures follow from a start of 10,000 credits, 5,000 more for a
 * play-on and a bet of 150.
 */
#include "server/model/MainModel.h"
#include "tournament/TournamentTest.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RegistrationTest : public TournamentTest {
protected:
    RegistrationTest() { enterLobby(); }

    // Takes the request off the wire but leaves it unanswered. A test can therefore hold several
    // open at once and answer them in an order of its choice.
    auto startRegistration(double tourneyID)
    {
        SpincupRegisterEvent(list.getTourneyFromId(tourneyID)).dispatch();
        return wire.take<SpincupRegisterRequest>();
    }

    /// Whether a spin of 1.50 that leaves `cents` makes automatic play-on register.
    bool playsOnAt(double cents, int freeSpinsWon = 0)
    {
        // The cost is fixed at 150, so a balance of 151 still pays for a spin, while 150 already
        // counts as too low.
        rebuy.setNextSpinCostAmount(AmountVO(150));
        status().setBalance(AmountVO(cents));
        rebuy.handleSpinDone(std::make_shared<SlotSpinResultVO>(SlotSpinResultVO{.freeSpins = freeSpinsWon}));
        // This looks at the request without taking it. After a true result the request has to be
        // taken before the next call, or that call finds the old one and is true as well.
        return wire.waiting().contains("tourneyRegister");
    }

    /// The player's status in the active instance as the server would list it.
    std::shared_ptr<SpincupPlayerStatusVO> onServer(int regCount, double balance) const
    {
        // The trip through AMF makes a separate object, so the new count and balance do not touch
        // the status that the client holds.
        auto held = amf::fromValue<std::shared_ptr<SpincupPlayerStatusVO>>(amf::toValue(status())).value();
        held->setRegCount(regCount);
        held->setBalance(AmountVO(balance));
        return held;
    }

    SpincupAutoRebuyHandler& rebuy = server.autoRebuyHandler();
};

TEST_F(RegistrationTest, ABuyInStartsPlayAndPlayOnsTopItUpUntilTheTiersEnd)
{
    play(ALPHA);
    EXPECT_EQ(model.tourneysUniverseCurrentPage(), SpincupModel::SPINCUP_PLAY_SCREEN);
    EXPECT_EQ(status().balance(), AmountVO(10'000));
    EXPECT_EQ(account(Currency::CASH), FUNDS - AmountVO(500));

    // These three values differ from those of a new entry, so a play-on that started the status
    // afresh would show.
    status().setWinnings(AmountVO(777));
    status().setBalance(AmountVO(40));
    status().setBonusGameState({{.remainingClickCount = 2}});
    for (int playon = 1; playon <= 2; ++playon) {
        SpincupRegisterEvent(server.activeTourney()).dispatch();
        confirmRegistration();
    }
    // Both play-ons add to the 40 left over: 40 + 2 × 5,000 = 10,040.
    EXPECT_EQ(machine->credits, AmountVO(10'040));
    EXPECT_EQ(status().winnings(), AmountVO(777));
    EXPECT_TRUE(status().bonusGameState());
    EXPECT_EQ(account(Currency::GOLD), FUNDS - AmountVO(400));
    EXPECT_EQ(list.playerTourneyList().size(), 1);

    // The tier covers entries 2 and 3. The player has three by now, so a fourth must not even be
    // sent.
    SpincupRegisterEvent(server.activeTourney()).dispatch();
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

TEST_F(RegistrationTest, EachRefusalHasItsPopupAndPage)
{
    // The flag tells whether the refusal sends the player back to the lobby.
    const std::tuple<int, QString, bool> cases[] = {{104, "not enough CASH", false},
                                                    {800, "tourneyRegister_800+reload", false},
                                                    {801, "closed", true},
                                                    {810, "full", true},
                                                    {103, "tourneyRegister_103", false}};
    for (const auto& [code, popup, leaves] : cases) {
        // Going to the details screen in each round keeps a return to the lobby in one case from
        // counting for the next.
        model.navigateToDetailsScreen();
        startRegistration(ALPHA).answer(TaskResult::fromCode(code));
        EXPECT_THAT(std::exchange(popups, {}), ElementsAre(popup));
        EXPECT_EQ(model.tourneysUniverseCurrentPage() == SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN, leaves);
    }
    // Five refusals leave a single account request waiting, and the 500 of the buy-in is not
    // taken.
    EXPECT_THAT(wire.waiting(), ElementsAre("getAccount"));
    EXPECT_EQ(account(Currency::CASH), FUNDS);
}

TEST_F(RegistrationTest, APlayOnWhoseAnswerWasLostIsFoundAtTheNextAttempt)
{
    play(ALPHA);
    // The server refuses the count because it has carried out an earlier play-on. The client then
    // asks for its list and takes over count 2 and 10,000 + 5,000 credits.
    startRegistration(ALPHA).answer(TaskResult::TOURNEY_WRONG_REGCOUNT);
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer(2, 15'000)}});
    EXPECT_THAT(wire.waiting(), ElementsAre("getAccount"));
    EXPECT_EQ(status().regCount(), 2);
    EXPECT_EQ(machine->credits, AmountVO(15'000));
}

/// The spin goes out after the play-on, and the server carries it out after it too, but its answer comes
/// first: the balance that it brings holds the play-on's credits already. The answer to the play-on, and the
/// list that it asks for, come after the spin has been shown or while it is.
TEST_F(RegistrationTest, APlayOnAnsweredAfterASpinTakesItsCreditsFromTheServer)
{
    play(ALPHA);
    // The server's balance is 10,000 + 5,000 for the play-on - 150 for the bet.
    const SpincupSpinResultVO afterPlayOn{
        {.payout = AmountVO(0), .reels = {{"a"}}, .balance = AmountVO(14'850)}, AmountVO(0)};
    for (const bool isSpinOnShow : {false, true}) {
        SCOPED_TRACE(isSpinOnShow ? "while the spin is on show" : "after the spin");
        // The first round ends with count 2 and 14,850 credits, so the second needs the starting
        // figures put back, in the machine too.
        status().setRegCount(1);
        status().setBalance(machine->credits = AmountVO(10'000));
        const auto playOn = startRegistration(ALPHA);
        machine->pressSpin();
        wire.take<SpincupSpinRequest>().succeed({afterPlayOn});
        if (!isSpinOnShow)
            machine->finishSpin();
        playOn.succeed({registrationIn(ALPHA), 2, ALPHA});
        // Taking this request also proves that the answer to the play-on made the client ask for
        // its list; without one, take throws.
        wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer(2, 14'850)}});
        if (isSpinOnShow)
            machine->finishSpin();
        EXPECT_EQ(status().regCount(), 2);
        // Adding the play-on's 5,000 to the balance that the spin brought would count it twice and
        // give 19,850.
        EXPECT_EQ(status().balance(), AmountVO(14'850));
        EXPECT_EQ(machine->credits, AmountVO(14'850));
    }
}

/// The server may have built the catch-up's list before it carried out the play-on, whose answer came first.
TEST_F(RegistrationTest, ACatchUpWhoseListAPlayOnsAnswerOvertookIsAskedAgain)
{
    play(ALPHA);
    const auto playOn = startRegistration(ALPHA);
    machine->pressSpin();
    wire.take<SpincupSpinRequest>().breakConnection(); // after the server took the bet
    machine->finishSpin();
    const auto catchUp = wire.take<SpincupGetMyTourneysRequest>();
    playOn.succeed({registrationIn(ALPHA), 2, ALPHA});
    // This list knows the bet (10,000 - 150) but not the play-on, which the client has already
    // been told of. The count must not fall back to 1.
    catchUp.succeed({{onServer(1, 9'850)}});
    EXPECT_EQ(status().regCount(), 2);

    // The client asks again after the delay, and this list holds both changes: 9,850 + 5,000.
    clock.advance(StatusCatchUp::FIRST_DELAY);
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer(2, 14'850)}});
    EXPECT_EQ(status().balance(), AmountVO(14'850));
    EXPECT_EQ(machine->credits, AmountVO(14'850));
    // Once a list agrees with the known count, the catch-up has to end, so a further minute brings
    // no request.
    clock.advance(1min);
    EXPECT_THAT(wire.waiting(), IsEmpty());
}

/// The answer to a registration is late, and a second attempt, whose answer is lost, has the client catch up
/// with a list that holds the registration already.
TEST_F(RegistrationTest, ALateAnswerToARegistrationThatAListHasBroughtChangesNoFigure)
{
    const auto buyIn = startRegistration(ALPHA);
    startRegistration(ALPHA).breakConnection();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(ALPHA)}});
    // The list has already registered the player, so play skips the buy-in and just loads a
    // machine.
    play(ALPHA);
    machine->pressSpin();
    // The balance is 10,000 - 150 for the bet + 400 won.
    const SpincupSpinResultVO won{{.payout = AmountVO(400), .reels = {{"a"}}, .balance = AmountVO(10'250)},
                                  AmountVO(400)};
    wire.take<SpincupSpinRequest>().succeed({won});
    machine->finishSpin();
    // Taken as a new entry, this answer would put the balance back to 10,000 and lose the
    // winnings.
    buyIn.succeed({registrationIn(ALPHA), 1, ALPHA});
    EXPECT_EQ(status().balance(), AmountVO(10'250));
    EXPECT_EQ(status().winnings(), AmountVO(400));
    EXPECT_EQ(machine->credits, AmountVO(10'250));

    const auto playOn = startRegistration(ALPHA);
    startRegistration(ALPHA).breakConnection();
    wire.take<SpincupGetMyTourneysRequest>().succeed({{onServer(2, 15'250)}});
    // The late answer still has an effect apart from the figures: it makes the active power-up
    // available again.
    server.powerUps().setPowerStatusActive(PowerUpIds::NUCLEAR);
    playOn.succeed({registrationIn(ALPHA), 2, ALPHA});
    EXPECT_EQ(stateOf(PowerUpIds::NUCLEAR), PowerUpIds::AVALIABLE);
    EXPECT_EQ(status().regCount(), 2);
    EXPECT_EQ(status().balance(), AmountVO(15'250));
    EXPECT_EQ(machine->credits, AmountVO(15'250));
    EXPECT_EQ(account(Currency::GOLD), FUNDS) << "charged by the answer after the list had come";
}

TEST_F(RegistrationTest, AnswersThatOutliveTheirSessionDoNotReachTheNextPlayer)
{
    const auto registration = startRegistration(ALPHA);
    // Both requests are still open when the session and the player change, and their answers
    // belong to the player before.
    list.requestMyTourneyList();
    mainModel().setSessionID(SESSION + 1);
    mainModel().setPlayerID("200000000000208");

    registration.succeed({registrationIn(ALPHA), 1, ALPHA});
    wire.take<SpincupGetMyTourneysRequest>().succeed({{statusIn(BETA)}});
    EXPECT_THAT(list.playerTourneyList(), IsEmpty());
    EXPECT_EQ(account(Currency::CASH), FUNDS);
}

TEST_F(RegistrationTest, ASuccessForAnUnknownInstanceOrTierIsReportedAndChangesNothing)
{
    play(ALPHA);
    // The replies name, in turn, an instance that is not listed, a ninth entry where the tier ends
    // at 3, and a second entry in BETA, where the player has none.
    for (const SpincupRegisterResponseVO& reply :
         {SpincupRegisterResponseVO{109, 1, ALPHA + 8}, {101, 9, ALPHA}, {102, 2, BETA}}) {
        startRegistration(ALPHA).succeed(reply);
        EXPECT_THAT(std::exchange(popups, {}), ElementsAre("tourneyRegister_BadReply"));
        // The machine is unloaded when the active instance changes, so its presence shows that the
        // player was not moved.
        ASSERT_TRUE(machine);
        EXPECT_EQ(status().regCount(), 1);
    }
}

TEST_F(RegistrationTest, AutomaticPlayOnActsOnceWhenTheBalanceNoLongerExceedsTheBet)
{
    // The cabinet's place decides where the popup appears: 110 is 100 right of its left edge at
    // 10, and 570 is 150 above its bottom edge at 20 + 700.
    QQuickItem cabinet;
    cabinet.setPosition({10, 20});
    cabinet.setHeight(700);
    rebuy.placeRelativeTo(&cabinet);
    play(ALPHA);
    EXPECT_FALSE(playsOnAt(0));
    EXPECT_FALSE(rebuy.attemptAutoRebuy(server.activeTourney()));

    EXPECT_TRUE(rebuy.addAutoRebuyId(ALPHA));
    // Three things hold the play-on back in turn: a balance above the bet, free spins just won,
    // and nuclear mode.
    EXPECT_FALSE(playsOnAt(151));
    EXPECT_FALSE(playsOnAt(0, 3));
    machine->setProperty(SlotProperty::NUCLEAR_MODE, "true");
    EXPECT_FALSE(playsOnAt(0));
    machine->setProperty(SlotProperty::NUCLEAR_MODE, "false");
    EXPECT_TRUE(playsOnAt(150));
    // A second attempt while the first is unanswered reports true but sends nothing more, so one
    // request and one popup remain.
    EXPECT_TRUE(rebuy.attemptAutoRebuy(server.activeTourney()));
    EXPECT_EQ(wire.waiting().size(), 1);
    EXPECT_THAT(popups, ElementsAre("added 50.00 at 110,570"));
}

TEST_F(RegistrationTest, AutomaticPlayOnGoesOnAfterAnyFailureButNotForTheNextPlayer)
{
    play(ALPHA);
    rebuy.addAutoRebuyId(ALPHA);
    for (const Mishap& mishap : mishaps()) {
        // A true result here shows that the mishap of the round before did not leave the handler
        // waiting for an answer.
        ASSERT_TRUE(playsOnAt(0)) << "before " << mishap.name;
        mishap.happenTo(wire.take("tourneyRegister"));
    }
    ASSERT_TRUE(playsOnAt(0));
    // This play-on is never answered, so it is still open when the player changes. It must not
    // block the next player's own play-on below.
    wire.take("tourneyRegister");

    mainModel().setPlayerID(MainModel::NOBODY);
    mainModel().setPlayerID("200000000000208");
    // The choice of automatic play-on belongs to the player who made it and has to be made anew.
    EXPECT_FALSE(playsOnAt(0));
    rebuy.addAutoRebuyId(ALPHA);
    EXPECT_TRUE(playsOnAt(0));
}

} // namespace
} // namespace spincup
