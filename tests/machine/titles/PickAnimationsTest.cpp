/*
 * Checks when the pick animation of several titles lets an answer show, and which presses count
 * while it runs. open() builds a new machine for a title and starts an empty bonus game; from
 * there the test controls presses, answers and time. Some answers come early, some late and some
 * at once, which tells a wait for the host from a wait for the animation.
 */
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

namespace spincup {
namespace {

using testing::ElementsAre;

class PickAnimations : public ScopedTest {
protected:
    void open(const QString& title)
    {
        // emplace() destroys the machine held before it builds the next one, so a test can walk
        // through several titles without two machines alive at once.
        m.emplace(title).start();
        m->bonusSlot().initBonusGame();
    }

    const BonusField& field(int fieldId) const { return *m->bonusGame().fields().find(fieldId); }
    Clip& clip(const QString& path) const { return *m->bonusGame().child(path); }

    std::optional<HostedMachine> m;
};

TEST_F(PickAnimations, PastreloRevealsWhileTheBurgerFallsAndClosesAfterThreeReveals)
{
    open("pastrelo");
    for (const int stand : {9, 0, 4}) {
        m->pickField(stand);
        SlotBonusClickResultVO generous = m->host.savedGame(stand);
        // The answer promises five more clicks, yet the game closes after three reveals, so the
        // press on stand 1 is not sent. The second press on each stand is lost too, although its
        // button stays visible.
        generous.remainingClickCount = 5;
        m->bonusSlot().clickResult(generous);
        EXPECT_EQ(clip("burgerfall").currentFrameLabel(), concat("stand", stand));
        EXPECT_TRUE(field(stand).isRevealed() && field(stand).button()->isVisible());
        m->pickField(stand);
    }
    m->pickField(1);
    EXPECT_THAT(m->host.openPicks, ElementsAre(9, 0, 4));
}

TEST_F(PickAnimations, AHoleShowsItsAnswerAfterTwoSecondsAndOnlyThenCallsTheFigureBack)
{
    for (const auto& [title, figure, segment] :
         {std::tuple{"bigtopia", "ballMC", "target5"}, {"glacivel", "penguinMC", "hole5"}}) {
        SCOPED_TRACE(title);
        open(title);
        m->pickField(8);
        m->host.answerPick();
        clock.advance(1999ms);
        EXPECT_FALSE(field(8).isRevealed());
        clock.advance(1ms);
        EXPECT_TRUE(field(8).isRevealed());
        EXPECT_EQ(clip(figure).currentFrame(), 1);

        m->pickField(8);
        m->pickField(5);
        // This answer comes after the two seconds are over, so it is revealed at once. Until then
        // the figure has stayed out, which is why it is still in the segment of hole 5.
        clock.advance(2500ms);
        m->host.answerPick();
        EXPECT_TRUE(field(5).isRevealed());
        EXPECT_EQ(clip(figure).currentLabel(), segment);
    }
}

TEST_F(PickAnimations, CitrumbaWaitsForTheSplashAndStepsItsPrizeFigureFromTheStartInEveryGame)
{
    open("citrumba");
    m->host.answersPicksAtOnce = true;
    m->pickField(7);
    // The host answers at once here, so the 53 frames are the length of the animation alone.
    EXPECT_EQ(m->runUntil([&] { return field(7).isRevealed(); }), 53);
    EXPECT_EQ(clip("detonator.gangster").currentFrame(), 2);

    m->bonusSlot().initBonusGame(m->host.savedGame(0));
    // The new game stands on frame 2 again instead of going on from the last one, and the next
    // reveal takes it to 3.
    EXPECT_EQ(clip("detonator.gangster").currentFrame(), 2);
    m->pickField(3);
    m->runUntil([&] { return field(3).isRevealed(); });
    EXPECT_EQ(clip("detonator.gangster").currentFrame(), 3);
}

TEST_F(PickAnimations, ACreepvaneFigureSwaysUnderThePointerAndStaysAsItIsLeft)
{
    open("creepvane");
    const McButton& figure = *field(4).button();
    m->stage.moveTo(figure.position().toPoint());
    QString angles;
    for (int frame = 0; frame < 24; ++frame) {
        clock.advanceFrames(1);
        angles += concat(" ", figure.rotation());
    }
    // The steps shrink from 3 to 2 to 1 towards 6 degrees and grow again on the way back. A full
    // sway takes 12 frames, so 24 frames contain a whole one wherever the sampling begins.
    EXPECT_THAT(angles.toStdString(), testing::HasSubstr(" 0 3 5 6 5 3 0 -3 -5 -6 -5 -3"));

    m->runUntil([&] { return figure.rotation() == 6; });
    m->stage.moveTo({5, 400});
    clock.advanceFrames(2);
    EXPECT_EQ(figure.rotation(), 6);
    EXPECT_EQ(field(4).winHolder()->position(), figure.position() + QPointF(0, figure.bounds().height() / 2));
}

TEST_F(PickAnimations, CreepvaneTakesThreePressesAtOnceAndGivesARefusedOneBack)
{
    open("creepvane");
    for (const int figure : {0, 0, 1, 2, 3})
        m->pickField(figure);
    EXPECT_THAT(m->host.openPicks, ElementsAre(0, 1, 2));

    m->host.refusePick();
    m->host.answerPick();
    EXPECT_TRUE(field(2).button()->isPlaying());
    // Field 0 was refused and 1 answered, so 2 is still open. The press on 1 is dead and that on 2
    // a repeat; 0 takes back the freed press, which leaves none for 3.
    for (const int figure : {1, 2, 0, 3})
        m->pickField(figure);
    EXPECT_THAT(m->host.openPicks, ElementsAre(2, 0));
}

} // namespace
} // namespace spincup
