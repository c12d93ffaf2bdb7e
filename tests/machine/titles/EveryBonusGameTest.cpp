/*
 * Runs the same bonus game scenarios on each title that has such a game, with BonusMoves supplying
 * what differs in opening, picking and letting go. The fixture starts a hosted machine. Its
 * helpers then lead from the triggering win through picks, answered at once, soon or late, to the
 * results and back to the spin button. Saved games, refused picks, nuclear play and destruction in
 * mid-pick branch off from that path. After each test the log must be free of errors and of
 * unknown sounds, with one exception.
 */
#include "platform/audio/Sound.h"
#include "support/ScopedTest.h"
#include "support/machine/BonusMoves.h"

namespace spincup {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;

/// Longer than any game's animation of a pick.
constexpr Milliseconds LONG_WHILE = 8s;
// Start of the log line for an unknown sound; the text after it is the sound's ID.
const QString NO_SOUND = "SlotSoundCollection.play(): No sound ";

// Chooses by hasBonusGame; the number of reels is not looked at.
std::vector<std::string> fiveReelTitles()
{
    std::vector<std::string> names;
    for (const titles::Title& title : titles::allTitles()) {
        if (title.hasBonusGame)
            names.push_back(title.name.toStdString());
    }
    return names;
}

class EveryBonusGame : public ScopedTest, public testing::WithParamInterface<std::string> {
protected:
    enum class Answer { INSIDE_THE_CALL, SOON, LATE };

    EveryBonusGame() { m.start(); }
    void TearDown() override
    {
        EXPECT_THAT(log.lines().filter("ERROR "), IsEmpty());
        // A sound that the game asks for and the configuration lacks would stay silent. Nuclear play may do
        // without its own reel stop, for which the plain one stands in.
        QStringList unknownSounds;
        for (const QString& line : log.lines().filter(NO_SOUND))
            unknownSounds.append(line.section(NO_SOUND, 1));
        // Each() also accepts an empty list, so a title that has the sound passes too.
        EXPECT_THAT(unknownSounds, Each(Eq(QString("nuclearReelStop"))));
    }

    void enterGame()
    {
        m.enterBonusGame();
        moves.open(m);
    }

    /// Clicks as soon as the field invites it, and sees that one pick goes out.
    void pick(int fieldId)
    {
        // The field may not exist yet when the wait begins, hence the null check before its button
        // is asked.
        m.runUntil([&] { return field(fieldId) && field(fieldId)->button()->isActive(); });
        const qsizetype before = m.host.calls.count("clickBonusField");
        moves.pick(m, fieldId);
        EXPECT_EQ(m.host.calls.count("clickBonusField"), before + 1) << "field " << fieldId;
    }

    void pickAndWin(int fieldId, Answer answer)
    {
        // Set on every pick, so a choice made for an earlier pick does not carry over.
        m.host.answersPicksAtOnce = answer == Answer::INSIDE_THE_CALL;
        pick(fieldId);
        if (answer != Answer::INSIDE_THE_CALL) {
            clock.advance(answer == Answer::SOON ? 100ms : LONG_WHILE);
            // Until the host answers, the field must not show a value, even after the 8 s in which
            // its animation has run out.
            EXPECT_EQ(shownValue(fieldId), "");
            EXPECT_THAT(m.host.openPicks, ElementsAre(fieldId));
            m.host.answerPick();
        }
        moves.release(m);
        m.runUntil([&] { return shownValue(fieldId) == "20"; });
    }

    void expectResultsAndTheWayBack(const QString& total)
    {
        const QString results = "toppanel.bonusgameMC.bonusResults";
        // Read before the wait, as one test plays two games on the same machine and only this
        // one's report may be added.
        const std::size_t gamesBefore = m.host.finishedGames.size();
        m.runUntil([&] { return m.isShown(results); });
        EXPECT_EQ(m.text(results + ".bonusResultsText"), total);
        m.runUntil([&] { return m.find<McButton>("buttonpanel.btn_spin")->isActive(); });
        EXPECT_FALSE(m.bonusGame().isVisible());
        EXPECT_EQ(m.host.finishedGames.size(), gamesBefore + 1);
    }

    /// But for the music, which is all that may go on at rest.
    void expectStillness()
    {
        clock.advance(LONG_WHILE);
        m.stage.settle();
        // No timer at all counts as infinitely far away. Otherwise the next one must lie more than
        // 8 s ahead, which a repeating animation would not satisfy.
        EXPECT_GT(clock.nextDue().value_or(Milliseconds::max()), clock.elapsed() + LONG_WHILE);
    }

    void expectNothingLeftAfterDestroy()
    {
        m.slot().destroy();
        m.stage.settle();
        EXPECT_THAT(SoundChannel::playing(), IsEmpty());
        EXPECT_FALSE(clock.nextDue());
    }

    const BonusField* field(int fieldId) const { return m.bonusGame().fields().find(fieldId); }

    // A missing field, clip or text and a hidden amount all give an empty string, so a wait can
    // poll this from the start.
    QString shownValue(int fieldId) const
    {
        const Clip* winClip = field(fieldId) ? field(fieldId)->winHolder() : nullptr;
        const auto* amount = winClip ? winClip->child<TextField>("winAmount") : nullptr;
        return amount && amount->isVisible() ? amount->text() : "";
    }

    // The order matters: moves and m are both built from title, and members are initialized as
    // declared.
    const QString title = QString::fromStdString(GetParam());
    const BonusMoves moves = BonusMoves::of(title);
    HostedMachine m{title};
};

TEST_P(EveryBonusGame, IsPlayedTwiceOnTheSameFieldsWithEarlyAndLateAnswers)
{
    using enum Answer;
    // The second round shifts the answers, so each field meets a different kind than before: field
    // 0 goes from inside the call to late, field 1 from late to soon, field 2 from soon to inside.
    for (const auto& answers : {std::array{INSIDE_THE_CALL, LATE, SOON}, {LATE, SOON, INSIDE_THE_CALL}}) {
        enterGame();
        for (int fieldId = 0; const Answer answer : answers)
            pickAndWin(fieldId++, answer);
        // Three picks of 20 each.
        expectResultsAndTheWayBack("60");
    }
    expectStillness();
    expectNothingLeftAfterDestroy();
}

TEST_P(EveryBonusGame, GivesARefusedPickBack)
{
    enterGame();
    for (int fieldId = 0; const Milliseconds delay : {0ms, LONG_WHILE, 100ms}) {
        pick(fieldId);
        clock.advance(delay);
        m.host.refusePick();
        // Picks the very field that was refused. The total of 60 shows that refusals use up none
        // of the three picks.
        pickAndWin(fieldId++, Answer::SOON);
    }
    expectResultsAndTheWayBack("60");
}

TEST_P(EveryBonusGame, GoesOnFromASavedState)
{
    // Saved picks add up in the host, so the state returned by the second call holds both fields.
    m.host.savedGame(4, 35);
    m.bonusSlot().initBonusGame(m.host.savedGame(1, 15));
    moves.open(m);
    clock.advance(1s);
    EXPECT_EQ(shownValue(4), "35");
    EXPECT_EQ(shownValue(1), "15");
    // Restored wins must lie at their own fields and not on top of one another.
    EXPECT_NE(field(4)->winHolder()->position(), field(1)->winHolder()->position());
    moves.pick(m, 4);
    EXPECT_THAT(m.host.openPicks, IsEmpty()) << "an open field takes no pick";

    pickAndWin(6, Answer::SOON);
    moves.pick(m, 0);
    EXPECT_THAT(m.host.openPicks, IsEmpty()) << "no pick was left";
    // 35 and 15 from the saved state, and 20 from the one pick that was left.
    expectResultsAndTheWayBack("70");
}

/// A game that was won and left before its first pick comes back with all of its picks.
TEST_P(EveryBonusGame, GoesOnFromASavedStateWithNothingPicked)
{
    m.bonusSlot().initBonusGame(m.host.gameSoFar());
    moves.open(m);
    for (int fieldId = 0; const Answer answer : {Answer::SOON, Answer::INSIDE_THE_CALL, Answer::LATE})
        pickAndWin(fieldId++, answer);
    expectResultsAndTheWayBack("60");
}

TEST_P(EveryBonusGame, ShowsOnlyItsTotalInNuclearPlayAndCanBePlayedAfterwards)
{
    m.slot().setProperty(SlotProperty::NUCLEAR_MODE, "true");
    SlotSpinResultVO result = m.bonusTrigger();
    result.nuclearBonusWin = AmountVO::parseNumberValue(45);
    m.answer(result);
    // Shown within the answer itself, without the clock moving.
    EXPECT_EQ(m.text("toppanel.bonusgameMC.bonusResults.bonusResultsText"), "45");
    m.runUntil([&] { return !m.bonusGame().isVisible(); });
    m.slot().setProperty(SlotProperty::NUCLEAR_MODE, "false");
    expectStillness();

    // The shortened showing must leave the game fit to be opened and picked in as usual.
    enterGame();
    pickAndWin(0, Answer::SOON);
}

TEST_P(EveryBonusGame, LeavesNothingRunningWhenDestroyedInThePick)
{
    enterGame();
    pick(3);
    // Two frames in, the pick's animation is under way, and the answer adds its own work just
    // before the end.
    clock.advanceFrames(2);
    m.host.answerPick();
    expectNothingLeftAfterDestroy();
}

// The title serves as the test's name suffix, for which GoogleTest accepts letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Titles, EveryBonusGame, testing::ValuesIn(fiveReelTitles()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace spincup
