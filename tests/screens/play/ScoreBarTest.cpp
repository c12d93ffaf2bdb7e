/*
 * Checks where the score bar puts its lines and the player's marker, and what the goal box says,
 * by feeding the views directly without a server or a play screen. Prize limits, ranks and the
 * player's winnings arrive separately, and each must take effect on its own. The cut-off decides
 * between two states: below it the bar shows the prize line, from it on the lines of the ranks.
 */
#include "screens/play/scorebar/SpincupPlayerGoalBoxView.h"
#include "screens/play/scorebar/SpincupScoreBarView.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

// Whole units, with cents as decimals: 499.99 is one cent short of 500.
AmountVO units(double count)
{
    return AmountVO::parseNumberValue(count);
}

// Just the cut-off varies. The cuts at places 3 and 10 return in the texts "3rd place" and "Top
// 10".
SpincupPrizeLimitVO limitsWithCutOff(double cutOff)
{
    return {.cutOffPrizes = {{Currency::CASH, units(1500)}},
            .firstCut = 3,
            .secondCut = 10,
            .cutOff = units(cutOff)};
}

class ScoreBarTest : public ScopedTest {
protected:
    // `ranks` holds the scores of the leader, the first cut and the second cut, in that order.
    void show(double cutOff, std::array<double, 3> ranks, double winnings, int height = 490)
    {
        bar.updateHeight(height);
        bar.setWinboxStaticData(limitsWithCutOff(cutOff));
        bar.setWinPlayer(units(winnings));
        bar.setWinboxDynamicData(SpincupWinboxLimitVO{1, units(ranks[0]), units(ranks[1]), units(ranks[2])});
    }

    // Leader, first cut, second cut, prize. A line that is not in use stands at 0, while the
    // topmost one in use is at 32.
    std::array<int, 4> lines()
    {
        return {bar.leaderLine()->position(), bar.firstCutLine()->position(), bar.secondCutLine()->position(),
                bar.prizeLine()->position()};
    }

    SpincupScoreBarView bar;
};

TEST_F(ScoreBarTest, PlacesItsLinesAndTheMarker)
{
    const struct {
        const char* what;
        double cutOff;
        std::array<double, 3> ranks;
        double winnings;
        // Lines that would come too close are kept 50 apart: scores of 2000, 1950 and 1900 give
        // 32, 82 and 132. A cut level with the leader or above gets no line.
        std::array<int, 4> lines;
        // The marker lies in proportion between its neighbours, with a score of 0 at 465. In the
        // first case 1000 is a sixth of the way from 900 at 269 to 1500 at 138, which gives 247.
        int marker;
    } cases[] = {
        {"between the cuts", 500, {2000, 1500, 900}, 1000, {32, 138, 269, 0}, 247},
        {"above the first cut", 500, {2000, 1500, 900}, 1750, {32, 138, 269, 0}, 85},
        {"crowded at the top", 500, {2000, 1950, 1900}, 1000, {32, 82, 132, 0}, 289},
        {"on a line that gave way", 500, {2000, 1950, 1900}, 1900, {32, 82, 132, 0}, 132},
        {"crowded at the bottom", 10, {2000, 40, 20}, 10, {32, 365, 415, 0}, 440},
        {"equal cuts", 500, {2000, 1000, 1000}, 500, {32, 247, 297, 0}, 381},
        {"first cut shared with the leader", 500, {2000, 2000, 900}, 1450, {32, 0, 269, 0}, 150},
        {"no cuts yet", 500, {2000, 0, 0}, 1000, {32, 0, 0, 0}, 248},
        {"past a leader who shared the first cut", 500, {2000, 2000, 0}, 2500, {32, 0, 0, 0}, 32},
        {"below the cut-off", 500, {2000, 1500, 900}, 100, {0, 0, 0, 32}, 378},
        {"nothing won", 500, {2000, 1500, 900}, 0, {0, 0, 0, 32}, 465},
        {"a leader at 0", 0, {0, 10, 5}, 0, {32, 0, 0, 0}, 465},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        show(each.cutOff, each.ranks, each.winnings);
        EXPECT_EQ(lines(), each.lines);
        EXPECT_EQ(bar.playerPosition(), each.marker);
    }
}

TEST_F(ScoreBarTest, FollowsACountUpPastTheCutOffAndTheLeader)
{
    show(500, {2000, 1500, 900}, 499);
    EXPECT_EQ(bar.prizeLine()->score(), "Score: 500");
    EXPECT_EQ(bar.prizeCash(), "1,500");
    EXPECT_EQ(bar.prizeGold(), "0");

    bar.setWinPlayer(units(500));
    EXPECT_EQ(lines(), (std::array{32, 138, 269, 0}));
    EXPECT_EQ(bar.firstCutLine()->name(), "3rd place");
    EXPECT_EQ(bar.secondCutLine()->toolTip(), "Beat this player to get in Top 10");

    bar.setWinPlayer(units(3000));
    // The ranks still say 2000, but a player who has passed the leader becomes the leader, and the
    // cuts are placed anew against 3000.
    EXPECT_EQ(bar.leaderLine()->score(), "Score: 3,000");
    EXPECT_EQ(lines(), (std::array{32, 247, 334, 0}));
    EXPECT_EQ(bar.playerPosition(), 32);
}

TEST_F(ScoreBarTest, KeepsItsLinesOnABarWithoutRoom)
{
    show(500, {2000, 1500, 900}, 1000, 0);
    EXPECT_EQ(lines(), (std::array{32, 32, 32, 0}));
    // The height alone brings the lines back, so the bar must have kept its scores.
    bar.updateHeight(490);
    EXPECT_EQ(lines(), (std::array{32, 138, 269, 0}));
}

TEST_F(ScoreBarTest, NewPrizeLimitsMoveTheLinesAtOnce)
{
    show(500, {2000, 1500, 900}, 1000);
    const std::array<int, 4> before = lines();
    // With 1000 won, a cut-off raised to 1200 puts the player below it again.
    bar.setWinboxStaticData(limitsWithCutOff(1200));
    const std::array<int, 4> moved = lines();
    // Read before the next `show`, which sets everything afresh for comparison.
    const int marker = bar.playerPosition();

    show(1200, {2000, 1500, 900}, 1000);
    EXPECT_NE(moved, before);
    EXPECT_EQ(moved, lines()) << "as if the bar had had them all along";
    EXPECT_EQ(marker, bar.playerPosition());
}

TEST_F(ScoreBarTest, TheGoalChangesExactlyAtTheCutOff)
{
    SpincupPlayerGoalBoxView box;
    box.setWinboxStaticData(limitsWithCutOff(500));
    box.setWinPlayer(units(499.99));
    EXPECT_EQ(box.goal(), "");
    // The box stays empty until it has been given this data once, even if there is none in it.
    box.setWinboxDynamicData(std::nullopt);
    EXPECT_EQ(box.goal(), "Your goal is to win \nthe Tourney Prize!");
    box.setWinPlayer(units(500));
    EXPECT_EQ(box.goal(), "Your goal is to finish \nin Top 3 or Top 10");
}

} // namespace
} // namespace spincup
