/*
 * Tests the flight arithmetic of two titles on its own and then inside their games. SaucerFlight
 * is stepped frame by frame until it rests, and ArrowFlight::along() turns a distance into a
 * number of steps and a vector for each step. The hosted tests check what the bare numbers cannot:
 * where the clip is when the field is revealed, and when it is free to move again.
 */
#include "machine/titles/adorella/ArrowFlight.h"
#include "machine/titles/ufolandia/SaucerFlight.h"
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

namespace spincup::titles {
namespace {

class SaucerAndArrow : public ScopedTest {
protected:
    static bool isRevealed(const HostedMachine& machine, int fieldId)
    {
        return machine.bonusGame().fields().find(fieldId)->isRevealed();
    }
};

TEST_F(SaucerAndArrow, TheSaucerBrakesByWholeFramesAndMayStopShort)
{
    struct Move {
        double target, end;
        int frames;
    };
    // Braking takes whole frames, so a target is met only if the distance fits: 100 is reached
    // exactly, 300 ends at 290 and 50 at 49. A flight to the left mirrors one to the right, and
    // even a target of 0 costs one frame and ends at -1.
    for (const Move move : {Move{100, 100, 19}, {300, 290, 37}, {50, 49, 13}, {-300, -290, 37}, {0, -1, 1}}) {
        SCOPED_TRACE(move.target);
        SaucerFlight flight;
        flight.startUfo(move.target);
        int frames = 0;
        // The limit of 100 makes a flight that does not come to rest fail the frame count instead
        // of hanging the test.
        for (; flight.state() != SaucerFlight::State::STAY && frames < 100; ++frames) {
            flight.step();
            EXPECT_LE(std::abs(flight.tilt()), 20);
        }
        EXPECT_EQ(flight.x(), move.end);
        EXPECT_EQ(frames, move.frames);
        EXPECT_EQ(flight.tilt(), 0);
    }
}

TEST_F(SaucerAndArrow, TheSaucerZapsThePickedBuildingAndRestsForASecond)
{
    HostedMachine machine("ufolandia");
    machine.start().host.answersPicksAtOnce = true;
    machine.enterBonusGame();
    const Clip* ufo = machine.bonusGame().child("ufo");
    machine.pickField(8);
    machine.runUntil([&] { return isRevealed(machine, 8); });

    const double x = ufo->x();
    // The saucer may stop short of its target, hence the tolerance of 20.
    EXPECT_NEAR(x, machine.bonusGame().child("clickField8")->x(), 20);
    clock.advance(999ms);
    EXPECT_EQ(ufo->currentLabel(), "zap");
    EXPECT_EQ(ufo->x(), x);
    clock.advance(200ms);
    EXPECT_EQ(ufo->currentFrame(), 1);
    EXPECT_NE(ufo->x(), x);
}

TEST_F(SaucerAndArrow, TheArrowStopsItsOwnLengthShortAndNeverPointsDown)
{
    struct Shot {
        double distance;
        int steps;
        double way;
    };
    for (const Shot shot :
         {Shot{300, 14, 210}, {500, 23, 410}, {90, 5, 0}, {50, 3, -40}, {1, 0, 0}, {0, 0, 0}}) {
        const auto flight = ArrowFlight::along({shot.distance, 0});
        EXPECT_EQ(flight.arrowCounter, shot.steps) << shot.distance;
        // The way is the distance less 90, so 300 gives 210, and 50 gives 40 backwards. With no
        // steps the vector must still be finite, because zero times infinity is not a number and
        // would fail the check.
        EXPECT_NEAR(flight.arrowVector.x() * shot.steps, shot.way, 1e-9) << shot.distance;
    }
    // Rotation 0 is straight up and y grows downwards, so up and to the left is -45.
    EXPECT_DOUBLE_EQ(arrowRotation({-5, -5}), -45);
    EXPECT_EQ(arrowRotation({5, 0}), 0);
}

TEST_F(SaucerAndArrow, TheArrowFollowsThePointerExceptInFlight)
{
    HostedMachine machine("adorella");
    machine.start().host.answersPicksAtOnce = true;
    machine.enterBonusGame();
    const Clip* arrow = machine.bonusGame().child("arrow");
    const QPointF start = arrow->position();
    const auto pointAt = [&](QPointF offset) {
        machine.stage.moveTo(machine.bonusGame().mapToScene(start + offset).toPoint());
    };

    pointAt({100, -100});
    EXPECT_NEAR(arrow->rotation(), 45, 1);
    machine.pickField(2);
    // The pointer now asks for about -45, but the arrow keeps the direction of its flight until it
    // is back at its start.
    pointAt({-100, -100});
    clock.advanceFrames(5);
    EXPECT_NEAR(arrow->rotation(), 0, 1);
    EXPECT_LT(arrow->y(), start.y() - 50);
    EXPECT_FALSE(isRevealed(machine, 2));
    machine.runUntil([&] { return isRevealed(machine, 2); });
    EXPECT_EQ(arrow->position(), start);
}

} // namespace
} // namespace spincup::titles
