/*
 * Plays the five-reel machine's bonus games under a scripted host and follows them from the
 * symbols that fill the bar, through intro and picks, to the total that is counted up. The host
 * answers nothing by itself: a test presses spin, hands over a result, moves the clock and then
 * answers each pick. Games come from a spin, from a saved state or from a batch in nuclear mode,
 * and the tests check what each leaves behind in the bar, the buttons and the host's records.
 */
#include "MachineTest.h"

namespace spincup {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Bonus : public MachineTest {
protected:
    // The bar's frame label carries its count, such as "bonus2" for two symbols.
    QString bar() const { return m.find("toppanel.bonusbarMC")->currentLabel(); }
    const BonusField& field(int id) const { return *m.bonusGame().fields().find(id); }
    QString valueOn(int id) const { return field(id).winHolder()->child<TextField>("winAmount")->text(); }
    QString total() const { return m.text("toppanel.bonusgameMC.bonusResults.bonusResultsText"); }

    // Picks a field and answers in the same step. Values are whole units while progress is told in
    // hundredths, so three picks of 20 are counted up to 6000.
    void pick(int fieldId, int value)
    {
        m.pickField(fieldId);
        m.host.answerPick(value);
    }

    HostedMachine& m = open("vinetrot");
};

TEST_F(Bonus, SymbolsFillTheBarAndPauseTheSpin)
{
    m.pressSpin();
    SlotSpinResultVO result = m.bonusTrigger();
    // The symbols land as they would for a game, but none is won, which leaves just the bar and
    // the pause to be seen.
    result.startBonusGame = false;
    result.bonusBarCount = 2;
    m.answer(result);
    // The last of the five reels lands 92 frames after the press.
    clock.advanceFrames(92);
    EXPECT_EQ(bar(), "bonus2");
    const SymbolStrip::Row& symbol = m.find<ReelMc>("reelpanel.reel1")->stoppedReel()->rows[1];
    EXPECT_TRUE(symbol.animation->isPlaying() && !symbol.glow->isPlaying());
    // The spin is held back for exactly 1.5 seconds while the symbols play.
    clock.advance(1499ms);
    EXPECT_TRUE(m.host.done.empty());
    clock.advance(1ms);
    EXPECT_EQ(m.host.done.size(), 1U);
    EXPECT_EQ(get(SlotProperty::ALLOW_NUDGE), "false");

    // A count beyond the bar's end shows its last frame.
    m.bonusSlot().setBonusBarCount(2'000'000'000);
    EXPECT_EQ(bar(), "bonus5");
}

TEST_F(Bonus, TwoGamesInARowRunFromIntroToTheExactTotal)
{
    // The second round shows that nothing of the first game is left over to disturb the next.
    for (std::size_t game = 1; game <= 2; ++game) {
        m.enterBonusGame();
        EXPECT_THAT(soundsPlaying(), Not(Contains("ambient")));
        m.pickField(4);
        // This pick comes while field 4 still waits for its answer, so it is dropped and the host
        // sees one open pick.
        m.pickField(5);
        ASSERT_THAT(m.host.openPicks, ElementsAre(4));
        m.host.answerPick(0);
        clock.advance(1s);
        EXPECT_EQ(valueOn(4), "0");
        EXPECT_FALSE(field(4).button()->visible());
        pick(5, 20);
        pick(31, 11);
        // The three picks are used up, with 0 + 20 + 11 making 31, so a fourth does not reach the
        // host.
        m.pickField(6);
        EXPECT_TRUE(m.host.openPicks.empty());

        clock.advance(2s);
        EXPECT_EQ(total(), "31");
        EXPECT_THAT(soundsPlaying(), testing::AllOf(Contains("ambient"), Not(Contains("bonusAmbient"))));
        // Clearing here leaves just the steps of this game's count to be numbered below.
        m.host.progress.clear();
        clock.advance(3s);
        ASSERT_EQ(m.host.finishedGames.size(), game);
        // The game ends with the result of its last pick.
        EXPECT_EQ(m.host.finishedGames.back()->fieldId, 31);
        EXPECT_FALSE(m.bonusGame().isVisible() || canPressSpin());

        const AmountVO credits = m.slot().getCredits();
        clock.advance(4400ms);
        // The count takes one step every 100 ms, 44 in 4.4 seconds, and ends on 31.00.
        EXPECT_EQ(m.host.progress.size(), 44U);
        EXPECT_EQ(m.host.progress.back(), 3100);
        // With the options used here the machine reports the win to the host and leaves its own
        // credits alone.
        EXPECT_EQ(m.slot().getCredits(), credits);
        EXPECT_TRUE(canPressSpin());
    }
}

TEST_F(Bonus, FieldsAreLockedByNumber)
{
    m.enterBonusGame();
    BonusFieldCollection fields;
    // The collection borrows two buttons of the open game, which therefore has to stay open during
    // the test.
    for (const int id : {0, 1})
        fields.add(id, std::make_unique<BonusField>(*field(id).button(), nullptr, std::nullopt));
    // Number 99 has no field and is passed over.
    fields.activateButtons({0, 99}, false);
    EXPECT_TRUE(!field(0).button()->isActive() && field(1).button()->isActive());
    // This call works both ways: it unlocks field 0, locked just before, and locks the excepted
    // field 1.
    fields.activateButtonsExcept({1});
    EXPECT_TRUE(field(0).button()->isActive() && !field(1).button()->isActive());
}

TEST_F(Bonus, ARefusedPickIsGivenBack)
{
    m.enterBonusGame();
    pick(0, 20);
    pick(1, 20);
    m.pickField(2);
    m.host.refusePick();
    // The refusal returns the pick, so the same field can be chosen again and the total still
    // comes from three answers.
    EXPECT_EQ(m.bonusGame().picksLeft(), 1);
    pick(2, 20);
    clock.advance(2s);
    EXPECT_EQ(total(), "60");
}

TEST_F(Bonus, NoSpinStartsBeneathARestoredGameAndAutomaticOnesFollowIt)
{
    // The saved game already has 30 on field 7, which leaves two picks.
    m.bonusSlot().initBonusGame(m.host.savedGame(7, 30));
    m.slot().autoSpinResult(3);
    set(SlotProperty::BUTTONS_ENABLED, "true");
    clock.advance(10s);
    EXPECT_EQ(valueOn(7), "30");
    EXPECT_FALSE(canPressSpin());
    pick(0, 0);
    pick(1, 0);
    // The automatic spins ordered during the game wait until it is over, even after its last pick.
    EXPECT_TRUE(m.host.requests.empty());

    m.runUntil([&] { return !m.host.requests.empty(); });
    // 30 + 0 + 0 is counted up before the first automatic spin asks for a result, and that spin
    // leaves two of the three.
    EXPECT_EQ(m.host.progress.back(), 3000);
    EXPECT_EQ(get(SlotProperty::AUTO_SPINS), "2");
}

TEST_F(Bonus, TurboCannotSpinPastAGameThatIsDue)
{
    set(SlotProperty::TURBO_SPIN, "true");
    m.pressSpin();
    SlotSpinResultVO result = m.win("tiger3");
    result.startBonusGame = true;
    m.answer(result);
    // The press comes while the spin's own win is being counted, with the bonus game still to
    // open.
    m.runUntil([&] { return !m.host.progress.empty(); });
    m.pressSpin();
    m.runUntilDone();

    EXPECT_EQ(m.host.requests.size(), 1U);
    EXPECT_TRUE(m.bonusGame().isVisible());
}

TEST_F(Bonus, NeitherANudgeNorNuclearIsOfferedWhileAGameIsDue)
{
    set(SlotProperty::CREDITS, "1000");
    // Gathers every power seen on offer in both rounds, since one that appears for a moment would
    // be missed by a look at the end.
    QStringList offered;
    const auto look = [&] {
        for (const char* power : {SlotProperty::ALLOW_NUDGE, SlotProperty::ALLOW_NUCLEAR}) {
            if (get(power) != "false" && !offered.contains(power))
                offered.append(power);
        }
    };
    for (const bool restored : {true, false}) {
        SCOPED_TRACE(restored ? "a restored game" : "a game that a spin has won");
        // A plain loss first puts both powers on offer, so that their absence later is owed to the
        // game.
        m.play(m.loss());
        ASSERT_EQ(get(SlotProperty::ALLOW_NUDGE), "true");
        ASSERT_EQ(get(SlotProperty::ALLOW_NUCLEAR), "true");
        if (restored) {
            m.bonusSlot().initBonusGame(m.host.savedGame(7, 30));
        } else {
            m.pressSpin();
            m.answer(m.bonusTrigger());
        }
        // The condition is evaluated again and again as time passes, which lets look() sample the
        // whole way to the open game.
        m.runUntil([&] {
            look();
            return m.bonusGame().isVisible() && !m.bonusGame().isPlaying();
        });
        // Read before the loop because each pick lowers it: a restored game has two left, a newly
        // won one three.
        const int picks = m.bonusGame().picksLeft();
        for (int fieldId = 0; fieldId < picks; ++fieldId) {
            look();
            pick(fieldId, 20);
        }
        EXPECT_THAT(offered, testing::IsEmpty());
        m.runUntil([&] { return canPressSpin(); });
    }
}

TEST_F(Bonus, AGameThatOpensAsABatchBeginsIsStillCountedUp)
{
    m.pressSpin();
    m.answer(m.bonusTrigger());
    EXPECT_EQ(m.slot().getProperty(SlotProperty::ALLOW_NUCLEAR), "false");
    set(SlotProperty::NUCLEAR_MODE, "true");
    // Nuclear mode is switched on before the game opens and off again once its fields exist, so
    // the opening falls within the mode and the picks do not.
    m.runUntil([&] { return m.bonusGame().fields().find(0) != nullptr; });
    set(SlotProperty::NUCLEAR_MODE, "false");
    for (const int fieldId : {0, 1, 2})
        pick(fieldId, 20);
    m.runUntil([&] { return canPressSpin(); });

    // The three picks of 20 are counted as in an ordinary game.
    EXPECT_THAT(m.host.progress, Contains(6000));
}

TEST_F(Bonus, ABatchShowsItsTotalBrieflyAndNeverCountsIt)
{
    set(SlotProperty::NUCLEAR_MODE, "true");
    SlotSpinResultVO result = m.bonusTrigger();
    result.nuclearBonusWin = AmountVO(12'345);
    m.answer(result);
    set(SlotProperty::NUCLEAR_MODE, "false");
    // The total drops the hundredths: 123.45 is shown as 123.
    EXPECT_EQ(total(), "123");
    clock.advance(300ms);

    // A batch's game ends without a pick, so the host gets an empty result.
    EXPECT_THAT(m.host.finishedGames, ElementsAre(std::nullopt));
    EXPECT_TRUE(canPressSpin());
    clock.advance(1s);
    EXPECT_TRUE(m.host.progress.empty());
}

/// The server empties its bar for the game that a result wins, whatever count that result carries.
TEST_F(Bonus, TheResultThatWinsAGameShowsItsCountUntilTheGameThenNone)
{
    for (const bool isBatch : {false, true}) {
        // The host's list grows over both rounds, so the end of this round's game is known by the
        // list's length.
        const std::size_t games = m.host.finishedGames.size() + 1;
        SCOPED_TRACE(isBatch ? "won by a batch's last result" : "won by a spin");
        SlotSpinResultVO trigger = m.bonusTrigger();
        trigger.bonusBarCount = 3;
        if (isBatch) {
            set(SlotProperty::NUCLEAR_MODE, "true");
            trigger.nuclearBonusWin = AmountVO(12'345);
            m.answer(trigger);
            EXPECT_EQ(bar(), "bonus3");
            set(SlotProperty::NUCLEAR_MODE, "false");
        } else {
            m.pressSpin();
            m.answer(trigger);
            // The bar is first seen full for the winning symbols. It falls back to the result's
            // own count by the time the spin is done, and to none after the game.
            m.runUntil([&] { return bar() == "bonus5"; });
            m.runUntilDone();
            EXPECT_EQ(bar(), "bonus3");
            m.runUntil([&] { return m.bonusGame().isVisible() && !m.bonusGame().isPlaying(); });
            for (const int fieldId : {0, 1, 2})
                pick(fieldId, 20);
        }
        m.runUntil([&] { return m.host.finishedGames.size() == games && canPressSpin(); });
        EXPECT_EQ(bar(), "bonus0");
    }
}

/// The server emptied its bar for a game whose answer was lost; the player's status holds the game.
TEST_F(Bonus, AGameTakenUpAfterASpinThatLeftSymbolsLeavesTheBarEmpty)
{
    SlotSpinResultVO earlier = m.loss();
    earlier.bonusBarCount = 3;
    m.play(earlier);
    // The count is told before the saved game opens, as it has to replace the 3 that the earlier
    // spin left.
    m.bonusSlot().setBonusBarCount(0);
    m.bonusSlot().initBonusGame(m.host.savedGame(7, 30));
    pick(0, 0);
    pick(1, 0);
    m.runUntil([&] { return !m.host.finishedGames.empty() && canPressSpin(); });
    EXPECT_EQ(bar(), "bonus0");
}

/// While a game is open the host tells the server's count, as a list brings it: a batch whose answer was lost
/// may have settled the game and landed symbols since, or the server may hold symbols beside a game that it
/// keeps. That count is what the bar holds once the game has left.
TEST_F(Bonus, ACountToldWhileAGameIsOpenIsTheBarAfterIt)
{
    for (const bool isListedGame : {false, true}) {
        SCOPED_TRACE(isListedGame ? "a game taken up from a list" : "a game that a spin won");
        const std::size_t games = m.host.finishedGames.size() + 1;
        if (isListedGame) {
            // Here the count comes just before the game opens; in the other round it comes while
            // the game is on show. Both have to outlast the game.
            m.bonusSlot().setBonusBarCount(4);
            m.bonusSlot().initBonusGame(m.host.savedGame(7, 30));
        } else {
            m.pressSpin();
            m.answer(m.bonusTrigger());
            m.runUntilDone();
            m.runUntil([&] { return m.bonusGame().isVisible() && !m.bonusGame().isPlaying(); });
            m.bonusSlot().setBonusBarCount(1);
        }
        // The saved game has had its first pick.
        for (const int fieldId : isListedGame ? std::vector{0, 1} : std::vector{0, 1, 2})
            pick(fieldId, 20);
        m.runUntil([&] { return m.host.finishedGames.size() == games && canPressSpin(); });
        EXPECT_EQ(bar(), isListedGame ? "bonus4" : "bonus1");
    }
}

/// The spins of a batch after the one that won its game may land bonus symbols again, which the server keeps.
TEST_F(Bonus, ABatchsGameLeavesTheBarAsTheBatchsLastResultHasIt)
{
    set(SlotProperty::NUCLEAR_MODE, "true");
    SlotSpinResultVO opening = m.bonusTrigger();
    opening.nuclearBonusWin = AmountVO(12'345);
    m.answer(opening);
    // This result follows the one that won the game, and its count of 1 replaces what the winning
    // result would leave.
    SlotSpinResultVO later = m.bonusTrigger();
    later.startBonusGame = false;
    later.bonusBarCount = 1;
    m.answer(later);
    set(SlotProperty::NUCLEAR_MODE, "false");
    clock.advance(1300ms);

    // The later result, which starts no game, brings no second ending.
    ASSERT_THAT(m.host.finishedGames, ElementsAre(std::nullopt));
    EXPECT_EQ(bar(), "bonus1");
}

} // namespace
} // namespace spincup
