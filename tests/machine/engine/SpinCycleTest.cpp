/*
 * Drives whole spins through a machine and a recording test host: bet, answer, reel stop, win
 * sound, count-up and the final report. A test presses a button or lets the host start automatic
 * spins, answers the request, and moves the clock by frames or milliseconds. It then compares the
 * host's record of calls, requests, progress and finished results with what the machine shows. The
 * same path is followed through turbo, free and automatic spins, nudges, batch results, failures
 * and destruction in the middle of a call. Amounts given to AmountVO are in hundredths, while the
 * properties read as decimal text.
 */
#include "MachineTest.h"

namespace spincup {
namespace {

using namespace SlotProperty;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Spin = MachineTest;

// These fields show what the player sees, which can lag behind the state: a win is added to the
// credits shown when its count-up ends.
constexpr auto CREDITS_FIELD = "reelpanel.field_totalcredits.field_totalcredits";
constexpr auto WIN_FIELD = "reelpanel.field_win.field_win";

TEST(CountUpTimings, GrowWithTheLogarithmOfTheWin)
{
    // Each row holds a win, its steps on the single-line layout and its steps on the five-reel
    // layout. A win of 13 takes 25 steps on the first, more than there are units to count. The
    // last row is the largest 32-bit int, for which the count must stay moderate and not overflow.
    const std::vector<std::array<int, 3>> steps{
        {1, 1, 1},    {2, 2, 1},     {5, 5, 6},     {10, 10, 11},   {11, 10, 11},     {13, 25, 11},
        {25, 40, 17}, {100, 70, 22}, {200, 85, 28}, {500, 100, 33}, {10000, 145, 50}, {2147483647, 325, 115}};
    for (const auto& [win, onThree, onFive] : steps) {
        EXPECT_EQ(MachineLayout::singleLine().countUp.stepsFor(win), onThree) << win;
        EXPECT_EQ(MachineLayout::fiveReels().countUp.stepsFor(win), onFive) << win;
    }
}

TEST_F(Spin, TakesTheBetWaitsForTheSoundCountsUpAndReportsOnce)
{
    HostedMachine& m = open("orchava", {.winsToCredit = true});
    addSound("smallWin", 500ms);
    m.pressSpin();
    // The second press falls into the running spin and must neither send a request nor take
    // another bet.
    m.pressSpin();
    ASSERT_EQ(m.host.requests.size(), 1U);
    // Three coins of 10.00 on one line cost 30.00, which takes the credits from 1000 to 970 before
    // any answer arrives.
    EXPECT_EQ(m.host.requests[0].bet, (SlotBet{AmountVO(1000), 3, {"1"}}));
    EXPECT_EQ(m.text(CREDITS_FIELD), "970");

    const SpinResultPtr result = m.answer(m.win("grapes3", 11));
    // The reels take 62 frames to stop. The 500 ms sound then plays out, and the first count-up
    // step follows 100 ms later, so after 599 ms nothing may have been reported.
    clock.advanceFrames(62);
    clock.advance(599ms);
    EXPECT_TRUE(m.host.progress.empty());
    QStringList shown;
    // The first wait of 1 ms completes those 600 ms, and later steps are 100 ms apart. The checks
    // at the top of the loop hold for the whole count-up: the credits stay put, the spin button is
    // locked and the payout loop plays.
    for (Milliseconds wait = 1ms; m.host.done.empty(); wait = 100ms) {
        EXPECT_EQ(m.text(CREDITS_FIELD), "970");
        EXPECT_FALSE(canPressSpin());
        EXPECT_THAT(soundsPlaying(), Contains("payoutLoop"));
        clock.advance(wait);
        shown.append(m.text(WIN_FIELD));
    }
    // A win of 11 has ten steps, and step n shows 11 * n / 10 rounded down: 1.1 gives 1, 9.9 gives
    // 9, and the tenth gives 11. That is why 10 is skipped.
    EXPECT_EQ(shown.join(' '), "1 2 3 4 5 6 7 8 9 11");
    // The host hears money where the field shows coins: 11 coins of 10.00 are 110.00, or 11000.
    EXPECT_THAT(m.host.progress, ElementsAre(1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 11000));
    EXPECT_THAT(m.host.done, ElementsAre(result));
    EXPECT_EQ(m.text(CREDITS_FIELD), "1080");
    EXPECT_EQ(m.text("reelpanel.field_paid.field_paid"), "110");
    EXPECT_THAT(soundsPlaying(), ElementsAre("payoutStop"));
    EXPECT_TRUE(canPressSpin());
}

TEST_F(Spin, IsRefusedWithTheReasonWhenTheCreditsDoNotCoverIt)
{
    HostedMachine& m = open("orchava");
    for (const char* credits : {"29.99", "10", "9.99", "30"}) {
        set(CREDITS, credits);
        m.pressSpin();
    }
    // With a bet of three 10.00 coins, 29.99 and 10 still pay for one coin and give reason 2,
    // while 9.99 does not and gives reason 1. Exactly 30 is enough and leaves zero.
    EXPECT_THAT(m.host.calls, ElementsAre("spinFailure 2", "spinFailure 2", "spinFailure 1", "spin"));
    EXPECT_EQ(get(CREDITS), "0.00");
}

TEST_F(Spin, IsDroppedWithoutCoinsOrWithoutAHost)
{
    // load() leaves the machine unstarted, so the configuration can still be changed before
    // start() reads it.
    HostedMachine& m = load("orchava");
    m.config.coinSets.clear();
    m.start().pressSpin();
    EXPECT_TRUE(log.contains("Config error! (paylines:1, coinsize:0, coins:1)"));
    m.slot().setSlotServer(nullptr);
    m.pressSpin();
    EXPECT_TRUE(log.contains("Cannot spin, a slotserver interface is not defined."));
    // Neither press reaches the host, not even as a spinFailure.
    EXPECT_TRUE(m.host.calls.isEmpty());
}

TEST_F(Spin, PlaysTheSoundOfTheBiggestWinOrFallsBack)
{
    HostedMachine& m = open("orchava");
    addSound("lime3", 100ms);
    addSound("pear3", 100ms);
    // Plays one full spin and returns the name of the sound heard once the reels stand. Running on
    // until the spin is done lets the next press be accepted.
    const auto soundOf = [&](SlotSpinResultVO result) {
        m.pressSpin();
        m.answer(std::move(result));
        clock.advanceFrames(62);
        const QString sound = soundsPlaying().last();
        m.runUntilDone();
        return sound;
    };
    SlotSpinResultVO tie = m.win("grapes3", 1);
    tie.wins.push_back(m.win("lime3", 2).wins[0]);
    tie.wins.push_back(m.win("pear3", 2).wins[0]);

    // lime3 and pear3 both pay 2, more than the 1 of grapes3; between equals the earlier one in
    // the list decides.
    EXPECT_EQ(soundOf(tie), "lime3");
    // This win and the next have no sound of their own and the same amount of 1, yet fall back to
    // different sounds, so the amount alone does not decide.
    EXPECT_EQ(soundOf(m.win("wildora3", 1)), "bigWin");
    EXPECT_EQ(soundOf(m.win("grapes3", 1)), "smallWin");
    EXPECT_EQ(soundOf(m.win("melon3")), "freeSpin");
}

TEST_F(Spin, AfterACountedWinKeepsMoneyThatCameSince)
{
    HostedMachine& m = open("vinetrot");
    m.pressSpin();
    m.answer(m.win("tiger3"));
    m.runUntil([&] { return !m.host.progress.empty(); });
    // This money arrives during the count-up, when the result's balance is already known. Writing
    // that balance back at the end would lose it.
    m.slot().moneyToSlotResult(AmountVO(20'000));
    m.runUntilDone();
    m.slot().moneyToSlotResult(AmountVO(30'000));
    m.pressSpin();

    EXPECT_THAT(m.host.calls, ElementsAre("spin", "spinDone", "spin"));
    // The two payments make up 500.00 of this; the rest is the opening balance plus the win, less
    // two bets.
    EXPECT_EQ(get(CREDITS), "1510.00");
}

TEST_F(Spin, InTurboCutsAWinShortAndDropsItsLateSound)
{
    HostedMachine& m = open("orchava");
    set(TURBO_SPIN, "true");
    addSound("smallWin", 3s);
    m.pressSpin();
    const SpinResultPtr first = m.answer(m.win("grapes3"));
    // An ordinary stop takes 62 frames. The spin button returns early, but the other buttons stay
    // locked because the spin has not been reported yet.
    EXPECT_EQ(m.runUntil([&] { return canPressSpin(); }), 22);
    EXPECT_FALSE(isActive("buttonpanel.btn_add"));

    m.pressSpin();
    clock.advance(10s);
    // The second press first closes the open spin, so its spinDone precedes the new request.
    EXPECT_THAT(m.host.calls, ElementsAre("spin", "spinDone", "spin"));
    EXPECT_THAT(m.host.done, ElementsAre(first));
    // The 3 s sound of the first win would have ended by now. Its completion must not start a
    // count-up inside the second spin, hence the full win on show and no progress.
    EXPECT_EQ(m.text(WIN_FIELD), "10");
    EXPECT_TRUE(m.host.progress.empty());
}

TEST_F(Spin, ThatFailsEndsOnEmptyReelsWithoutThePreviousWin)
{
    HostedMachine& m = open("peakora");
    m.play(m.win("gbars3"));
    const std::size_t steps = m.host.progress.size();
    // Sends the first automatic spin at once, so the error below hits a spin that nobody pressed
    // for.
    m.slot().autoSpinResult(5);
    m.slot().spinError("Refused");
    EXPECT_EQ(m.runUntilDone(), 62);
    clock.advance(5s);

    // A failed spin is still reported, with a null result in place of the outcome.
    EXPECT_EQ(m.host.done.back(), nullptr);
    EXPECT_EQ(m.shownSymbols(), ReelColumns(3));
    EXPECT_EQ(m.host.progress.size(), steps);
    // Five automatic spins were granted, but the failure ends the series: no further request
    // follows in the 5 s.
    EXPECT_EQ(m.host.requests.size(), 2U);
    EXPECT_EQ(get(CREDITS), "1025.00") << "the last balance, less a bet that is not given back";
    EXPECT_EQ(get(ALLOW_NUDGE), "false");
    EXPECT_TRUE(canPressSpin());
}

TEST_F(Spin, WithAnUnusableResultFails)
{
    using Result = SlotSpinResultVO;
    // Each function spoils one part of an otherwise good result: a missing amount, a negative
    // credit, a reel or symbol too few, or a payline beyond either end of the range.
    const std::vector<std::function<void(Result&)>> damages{[](Result& result) { result.payout.reset(); },
                                                            [](Result& result) { result.balance.reset(); },
                                                            [](Result& result) { result.credits = -1; },
                                                            [](Result& result) { result.reels.pop_back(); },
                                                            [](Result& result) { result.reels[1].removeLast(); },
                                                            [](Result& result) { result.wins[0].payline = 6; },
                                                            [](Result& result) { result.wins[0].payline = -1; }};
    HostedMachine& m = open("peakora");
    for (const auto& damage : damages) {
        Result result = m.win("gbars3");
        damage(result);
        m.play(result);
    }
    // Default-made pointers are null, so this expects one failure per damaged result. They share
    // one machine, so each failure must also leave it ready for the next spin.
    EXPECT_EQ(m.host.done, std::vector<SpinResultPtr>(damages.size()));
}

TEST_F(Spin, AutomaticOnesFollowASecondApartUntilTheyAreUsedUp)
{
    HostedMachine& m = open("orchava");
    EXPECT_FALSE(m.isShown("buttonpanel.btn_autospin"));
    m.slot().autoSpinResult(2);
    EXPECT_TRUE(m.isShown("buttonpanel.btn_autospin"));
    m.answer(m.loss());
    m.runUntilDone();
    // An ordinary loss would allow a nudge, but not while more automatic spins are to come.
    EXPECT_EQ(get(ALLOW_NUDGE), "false");
    // The pause runs from the end of the spin and is exactly one second.
    clock.advance(999ms);
    EXPECT_EQ(m.host.requests.size(), 1U);
    clock.advance(1ms);
    m.answer(m.loss());
    clock.advance(10s);

    EXPECT_EQ(m.host.requests.size(), 2U);
    EXPECT_EQ(get(AUTO_SPINS), "0");
    EXPECT_FALSE(m.find<McButton>("buttonpanel.btn_autospin")->toggled());
}

TEST_F(Spin, AutomaticOnesWaitForTheHostsLockAndForThePlayersSwitch)
{
    HostedMachine& m = open("orchava");
    m.slot().autoSpinResult(5);
    m.answer(m.loss());
    set(BUTTONS_ENABLED, "false");
    clock.advance(10s);
    set(BUTTONS_ENABLED, "true");
    EXPECT_EQ(m.host.requests.size(), 1U);
    // Releasing the lock does not send the overdue spin from inside the property call; it goes out
    // when the clock next runs.
    clock.advance(0ms);
    EXPECT_EQ(m.host.requests.size(), 2U);

    m.answer(m.loss());
    m.runUntilDone();
    m.click("buttonpanel.btn_autospin");
    clock.advance(10s);
    // Two of the five were sent. Switching off keeps the other three, and switching on again sends
    // the next one without the one-second pause.
    EXPECT_EQ(get(AUTO_SPINS), "3");
    m.click("buttonpanel.btn_autospin");
    EXPECT_THAT(m.host.calls.last(2), ElementsAre("autoSpin", "spin"));
}

TEST_F(Spin, FreeOnesPlayThemselvesAtNoCost)
{
    HostedMachine& m = open("vinetrot");
    m.play(m.win("scatter2"));
    EXPECT_EQ(m.text("toppanel.freeSpinNumber"), "2");
    // The number left drops when the free spin is sent, before its answer, so the first pass
    // already expects 1.
    for (int left = 1; left >= 0; --left) {
        EXPECT_TRUE(m.isShown("toppanel.freeSpinAnim"));
        EXPECT_FALSE(canPressSpin() || isActive("buttonpanel.btn_lines_plus"));
        clock.advance(1s);
        EXPECT_TRUE(m.host.requests.back().useFreeSpin);
        EXPECT_THAT(soundsPlaying(), Contains("freespinReelLoop"));
        EXPECT_EQ(get(FREE_SPINS), toText(left));
        m.answer(m.loss());
        m.runUntilDone();
    }
    clock.advance(5s);
    // One paid spin and the two free ones.
    EXPECT_EQ(m.host.requests.size(), 3U);
    EXPECT_EQ(get(CREDITS), "1000.00");
    EXPECT_TRUE(canPressSpin());
    EXPECT_FALSE(m.isShown("toppanel.freeSpinAnim"));
}

TEST_F(Spin, ANudgeIsSentOnceShakesAndIsPlacedAtOnce)
{
    HostedMachine& m = open("orchava");
    EXPECT_EQ(get(ALLOW_NUDGE), "false");
    m.play(m.loss());
    EXPECT_EQ(get(ALLOW_NUDGE), "true");
    set(NUDGE_MODE, "true");
    set(BUTTONS_ENABLED, "true");
    // Enabling the buttons during nudge mode must not bring back the spin button.
    EXPECT_FALSE(canPressSpin());
    m.click("toppanel.nudgeRight");
    m.click("toppanel.nudgeLeft");
    ASSERT_EQ(m.host.calls.count("nudge"), 1);
    // Reels are numbered from zero in the request but from one on the stage, so 2 is the reel
    // called reel3. It shakes until the answer comes.
    EXPECT_EQ(m.host.requests.back().nudgeReel, 2);
    clock.advanceFrames(1);
    EXPECT_EQ(m.find<ReelMc>("reelpanel.reel3")->stoppedReel()->y(), 10);

    const SpinResultPtr result = m.answer(m.loss());
    // The clock has not moved since the answer: a nudge result needs no spinning or stopping.
    EXPECT_EQ(m.host.done.back(), result);
    EXPECT_FALSE(m.isShown("toppanel.nudgeRight"));
    EXPECT_EQ(get(ALLOW_NUDGE), "false");
    EXPECT_TRUE(canPressSpin());
}

TEST_F(Spin, ANudgeClosesThePayTableThatWouldCoverItsButtons)
{
    HostedMachine& m = open("vinetrot");
    m.play(m.loss());
    m.click("toppanel.btnPaytable");
    set(NUDGE_MODE, "true");
    // Reaches its button only because entering nudge mode has closed the pay table.
    m.click("toppanel.nudgeTwo");
    ASSERT_EQ(m.host.calls.count("nudge"), 1);

    m.answer(m.loss());
    m.click("toppanel.btnPaytable");
    // A single click opens the table again, so the forced closing left its button in step.
    EXPECT_TRUE(m.isShown("toppanel.payTable"));
}

TEST_F(Spin, ANudgeThatFailsLeavesTheReelsAsTheyWere)
{
    HostedMachine& m = open("vinetrot");
    m.play(m.loss());
    const ReelColumns before = m.shownSymbols();
    set(NUDGE_MODE, "true");
    m.click("toppanel.nudgeTwo");
    clock.advanceFrames(3);
    m.slot().spinError("Refused");

    EXPECT_THAT(m.host.calls.last(2), ElementsAre("nudge", "spinDone"));
    EXPECT_EQ(m.find<ReelMc>("reelpanel.reel2")->status(), ReelMc::Status::STOPPED);
    // Unlike a failed spin, which empties the reels, a failed nudge keeps the symbols.
    EXPECT_EQ(m.shownSymbols(), before);
    EXPECT_TRUE(canPressSpin());
}

TEST_F(Spin, ANudgeWaitsForTheEndOfABatch)
{
    HostedMachine& m = open("vinetrot");
    m.play(m.loss());
    set(NUDGE_MODE, "true");
    set(NUCLEAR_MODE, "true");
    m.answer(m.loss());
    m.click("toppanel.nudgeTwo");
    // The click is ignored altogether: no request, and the reel does not start to shake. Nudge
    // mode itself outlasts the batch, as the second click shows.
    EXPECT_EQ(m.host.calls.count("nudge"), 0);
    EXPECT_EQ(m.find<ReelMc>("reelpanel.reel2")->status(), ReelMc::Status::STOPPED);

    set(NUCLEAR_MODE, "false");
    m.click("toppanel.nudgeTwo");
    EXPECT_EQ(m.host.calls.count("nudge"), 1);
}

TEST_F(Spin, BatchResultsAreDoneBeforeTheCallReturnsAfterTheSpinTheyOvertake)
{
    HostedMachine& m = open("peakora");
    m.pressSpin();
    const SpinResultPtr overtaken = m.answer(m.win("gbars3"));
    set(NUCLEAR_MODE, "true");
    EXPECT_TRUE(m.isShown("reelpanel.nuclearMC"));
    EXPECT_THAT(soundsPlaying(), Contains("nuclearAlarm"));

    const SpinResultPtr first = m.answer(m.win("mtn3"));
    const SpinResultPtr second = m.answer(m.win("coin3"));
    // The clock stands still throughout, so each result is finished inside its own call. The spin
    // still on its way is closed first, which keeps the reports in order.
    EXPECT_THAT(m.host.done, ElementsAre(overtaken, first, second));
    EXPECT_EQ(m.shownSymbols(), second->reels);
    EXPECT_EQ(m.slot().getCredits(), second->balance);
    EXPECT_EQ(m.text("buttonpanel.statusText"), "Total win: 75");
    EXPECT_EQ(get(FREE_SPINS), "3");
    EXPECT_FALSE(canPressSpin() || isActive("toppanel.btnPaytable"));
    EXPECT_THAT(soundsPlaying(), Not(testing::AnyOf(Contains("nuclearAlarm"), Contains("reelLoop"))));

    set(NUCLEAR_MODE, "TRUE");
    // Only the lower-case "true" switches the mode on; "TRUE" counts as off and so ends the batch.
    EXPECT_TRUE(canPressSpin());
    EXPECT_FALSE(m.isShown("reelpanel.nuclearMC"));
}

TEST_F(Spin, DestroyEndsARunningCountUpWithItsReportAndWorksWithoutInit)
{
    // This machine was loaded but never started.
    load("vinetrot").slot().destroy();
    EXPECT_TRUE(comesToRest());

    HostedMachine& m = open("peakora");
    m.slot().setProgressive(AmountVO(100));
    m.slot().setProgressive(AmountVO(9000));
    m.slot().autoSpinResult(5);
    const SpinResultPtr result = m.answer(m.win("slotr3"));
    m.runUntil([&] { return !m.host.progress.empty(); });
    m.slot().destroy();
    // Cutting the count-up short must not cost the host its result, which is reported once during
    // destroy().
    EXPECT_THAT(m.host.done, ElementsAre(result));
    EXPECT_TRUE(comesToRest());
}

TEST_F(Spin, TheHostMayDestroyTheMachineFromInsideAnyCall)
{
    for (const QString call : {"spin", "countUpProgress", "spinDone", "clickBonusField", "finishBonusGame"}) {
        SCOPED_TRACE(call.toStdString());
        HostedMachine& m = open("vinetrot");
        // No list has a size of -1, so the comparison below also fails if the awaited call never
        // comes.
        qsizetype callsBefore = -1;
        m.host.onCall = [&](const QString& name) {
            if (name == call) {
                m.slot().destroy();
                // Taken after destroy() returns, because destroy() may itself still report the
                // running spin. Calls beyond this number would come from a machine that is gone.
                callsBefore = m.host.calls.size();
            }
        };
        m.host.answersPicksAtOnce = true;
        m.slot().autoSpinResult(5);
        SlotSpinResultVO result = m.win("tiger3");
        result.startBonusGame = true;
        m.answer(result);
        // Tries one field a second, passing over IDs that the game lacks or has not created yet.
        // After 31 it starts again at 0.
        for (int second = 0; second < 40; ++second, clock.advance(1s)) {
            if (m.bonusGame().fields().find(second % 32))
                m.pickField(second % 32);
        }
        EXPECT_EQ(m.host.calls.size(), callsBefore);
        EXPECT_EQ(m.host.done.size(), call == "spin" ? 0U : 1U);
        EXPECT_TRUE(comesToRest());
    }
}

TEST_F(Spin, InTurboIsNotSentWhenTheHostLeavesOnHearingOfTheLastOne)
{
    HostedMachine& m = open("orchava");
    set(TURBO_SPIN, "true");
    m.pressSpin();
    m.answer(m.win("grapes3"));
    m.runUntil([&] { return canPressSpin(); });
    // Set after the first spin was sent, so the next call, its spinDone, destroys the machine.
    // That happens within the second press, which must then give up its own request.
    m.host.onCall = [&](const QString&) { m.slot().destroy(); };
    m.pressSpin();

    EXPECT_THAT(m.host.calls, ElementsAre("spin", "spinDone"));
    EXPECT_TRUE(comesToRest());
}

} // namespace
} // namespace spincup
