/*
 * Plays the bonus games of four titles and checks what happens between an answer and its reveal.
 * OpenBonusGame starts the machine and opens a fresh game in its constructor, and a small fixture
 * for each title just names the title. Tests then answer picks by hand, run single frames and read
 * clips by their path inside the game, so both the length of an animation and its end state are
 * pinned.
 */
#include "platform/audio/Sound.h"
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

namespace spincup {
namespace {

using testing::ElementsAre;

class OpenBonusGame : public ScopedTest {
protected:
    explicit OpenBonusGame(const QString& title) : m(title) { m.start().bonusSlot().initBonusGame(); }

    template <typename T = Clip>
    T* child(const QString& path) const
    {
        return m.bonusGame().child<T>(path);
    }
    const BonusField& field(int fieldId) const { return *m.bonusGame().fields().find(fieldId); }
    /// What code has put on top of the game, if that is a picture.
    const Bitmap* treasure() const { return dynamic_cast<Bitmap*>(m.bonusGame().displayList().back()); }

    void pickAndAnswer(int fieldId, int value = 20)
    {
        m.pickField(fieldId);
        m.host.answerPick(value);
    }

    HostedMachine m;
};

struct Dinerva : OpenBonusGame {
    Dinerva() : OpenBonusGame("dinerva") {}
};

TEST_F(Dinerva, TheNeedleTravelsInWholeStepsAndTheLabelsFillTheSpotsInTurn)
{
    struct Journey {
        int station;
        double from, to;
        int frames;
        QPointF spot;
    };
    Clip& needle = *child("radioNeedle");
    // The needle moves four units a frame: -70 to 50 is 120 units in 30 frames, and 49 to -27 is
    // 76 units in 19. It stops on a whole step counted from where it started. The spots follow the
    // order of the picks, not the station numbers.
    for (const Journey& journey : {Journey{3, -70, 50, 30, {-165, -65}}, Journey{1, 49, -27, 19, {20, -125}},
                                   Journey{6, 170, 174, 1, {200, -65}}}) {
        needle.setX(journey.from);
        pickAndAnswer(journey.station);
        EXPECT_EQ(m.runUntil([&] { return field(journey.station).isRevealed(); }), journey.frames);
        EXPECT_EQ(needle.x(), journey.to);
        EXPECT_EQ(field(journey.station).winHolder()->position(), journey.spot);
        EXPECT_TRUE(child("notes")->isVisible());
    }
    // Placing the later labels must leave the first one where it was.
    EXPECT_EQ(field(3).winHolder()->position(), QPointF(-165, -65));
}

TEST_F(Dinerva, ASavedStateFillsASpotForEachFieldAndPlaysNoNotes)
{
    m.host.savedGame(2);
    m.bonusSlot().initBonusGame(m.host.savedGame(5));
    EXPECT_FALSE(child("notes")->isVisible());

    pickAndAnswer(0);
    m.runUntil([&] { return field(0).isRevealed(); });
    // The two restored fields have taken the first two spots, so this pick gets the third, the
    // same one as the third journey above.
    EXPECT_EQ(field(0).winHolder()->position(), QPointF(200, -65));
}

struct Grooveta : OpenBonusGame {
    Grooveta() : OpenBonusGame("grooveta") {}
};

TEST_F(Grooveta, RevealsWhileTheArmMovesAndStartsNoMusicAfterTheEnd)
{
    // Sounds that play before the pick are the baseline, since the machine may have some running
    // already.
    const auto ambient = SoundChannel::playing();
    pickAndAnswer(4);
    EXPECT_TRUE(field(4).isRevealed());
    EXPECT_EQ(child("pickupArm")->currentLabel(), "drop4");

    m.bonusGame().nuclearResult(AmountVO());
    // Three seconds give music that was still waiting to start the time to show itself.
    clock.advance(3s);
    EXPECT_EQ(SoundChannel::playing(), ambient);
}

struct Corsavel : OpenBonusGame {
    Corsavel() : OpenBonusGame("corsavel") {}
};

TEST_F(Corsavel, EachIslandHasItsOwnChestsAndOnlyTheFirstChoiceCounts)
{
    for (const auto& [island, chest] : {std::pair{"islandOne", "clickField7"},
                                        {"islandTwo", "clickField7sand"},
                                        {"islandThree", "clickField7ice"}}) {
        m.bonusSlot().initBonusGame();
        // A choice may destroy the other islands, and the QPointer then turns null, so the late
        // click goes out only if its clip still exists. In the first round it is the chosen island
        // itself, clicked twice.
        const QPointer<Clip> other = child("islandOne");
        m.click(child(island));
        if (other)
            Q_EMIT other->clicked();
        m.click(child(chest));
    }
    EXPECT_THAT(m.host.openPicks, ElementsAre(7, 7, 7));
}

TEST_F(Corsavel, ATreasureRisesBeforeAWinShowsButNotBeforeAZero)
{
    m.click(child("islandOne"));
    pickAndAnswer(0, 0);
    EXPECT_TRUE(field(0).isRevealed());

    pickAndAnswer(1);
    clock.advanceFrames(19);
    ASSERT_TRUE(treasure());
    // The treasure starts 50 below its end point and rises one unit a frame, so it is 31 below
    // after 19 frames. The twentieth frame removes it and reveals the field.
    EXPECT_EQ(treasure()->boundsInParent().center(), field(1).button()->position() + QPointF(-60, 50 - 19));
    EXPECT_FALSE(field(1).isRevealed());
    clock.advanceFrames(1);
    EXPECT_FALSE(treasure());
    EXPECT_TRUE(field(1).isRevealed());
}

struct FiveReelNoirvale : OpenBonusGame {
    FiveReelNoirvale() : OpenBonusGame("r5noirvale") {}
};

TEST_F(FiveReelNoirvale, OnlyAPullAfterTheAnswerBlowsTheSafe)
{
    m.pickField(5);
    m.click(child("handle"));
    m.host.answerPick(0);
    // The pull made before the answer must not be remembered: even a minute later the safe is
    // still closed.
    clock.advance(1min);
    EXPECT_FALSE(field(5).isRevealed());

    m.click(child("handle"));
    EXPECT_TRUE(field(5).isRevealed());
    EXPECT_FALSE(child<McButton>("handle")->isActive());
    EXPECT_EQ(child("detonator.gangster")->currentFrame(), 2);
    // An answer of zero brings up the cuffs as the picture on top.
    ASSERT_TRUE(treasure());
    EXPECT_EQ(treasure()->name(), "bonusgame_cuffs");
    EXPECT_EQ(treasure()->boundsInParent().center(), field(5).button()->position() + QPointF(0, -15));
}

} // namespace
} // namespace spincup
