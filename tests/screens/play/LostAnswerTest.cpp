#include "PlayTest.h"

namespace spincup {
namespace {

/// The server carries a request out, its answer is lost, and the server is away for a while after that.
class LostAnswerTest : public PlayTest {
protected:
    static constexpr Milliseconds AWAY = 5s;
    static constexpr Milliseconds PATIENCE = 10s;

    void loseAnswerAndGoAway(const char* task, const std::function<void()>& ask)
    {
        app.server.setLatency(50ms); // the answer is lost once the server has gone
        app.server.loseNextReply(task);
        const qsizetype served = asked(task);
        ask();
        ASSERT_EQ(asked(task), served + 1);
        app.server.setReachable(false);
        app.advance(AWAY);
        app.server.setLatency(0ms);
        app.server.setReachable(true);
    }

    /// The credits and the score in the status, on the machine and in the score bar.
    bool showsServersFigures()
    {
        const practice::Seat seat = app.seatOnServer();
        return app.status().balance() == seat.balance && app.status().winnings() == seat.winnings &&
               app.machine().getCredits() == seat.balance && app.pModel().winbox().amount() == seat.winnings;
    }
};

TEST_F(LostAnswerTest, ASpinWhoseAnswerIsLostShowsTheServersFiguresSoonAfterItsReturn)
{
    app.enter(Practice::FIVE_REELS);
    const AmountVO before = app.machine().getCredits();
    loseAnswerAndGoAway("tourneySpin", [this] { app.pressSpin(); });
    ASSERT_NE(app.seatOnServer().balance, before);

    EXPECT_TRUE(app.advanceUntil([this] { return showsServersFigures(); }, PATIENCE));
    EXPECT_GT(app.seatOnServer().winnings, AmountVO()) << "a spin that wins shows the score too";
}

/// The game waits on the server, where the player's next spin would close it, and not on the machine, whose
/// reels stopped without it. The statuses bring it to the machine, which plays it as on a return.
TEST_F(LostAnswerTest, ABonusGameThatALostSpinOpenedIsPlayedOnTheMachine)
{
    app.enter(Practice::FIVE_REELS);
    app.returnWith([](practice::Seat& seat) {
        seat.bonusBarCount = 4;
        seat.bonusBarStakes = AmountVO(4 * 2000);
    });
    const auto isOpenedByAWin = [this](AmountVO winningsBefore) {
        const practice::Seat seat = app.seatOnServer();
        return seat.hasOpenBonus() && seat.winnings != winningsBefore;
    };
    bool isOpened = false;
    for (int spin = 0; spin < 100 && !isOpened; ++spin) {
        const AmountVO winningsBefore = app.seatOnServer().winnings;
        loseAnswerAndGoAway("tourneySpin", [this] { app.pressSpin(); });
        app.await("the reels, and the figures of any other spin", [&] {
            app.closePopups();
            isOpened = isOpenedByAWin(winningsBefore);
            return isOpened || (app.isAtRest() && showsServersFigures());
        });
    }
    ASSERT_TRUE(isOpened);

    ASSERT_TRUE(app.advanceUntil([this] { return app.canPick(); }, PATIENCE));
    EXPECT_EQ(app.pModel().winbox().amount(), app.seatOnServer().winnings) << "the score of the lost spin";
    const qsizetype spins = asked("tourneySpin");
    for (int pick = 0; pick < 3; ++pick)
        app.pick();
    app.await("the total to be counted up", [this] { return app.isAtRest(); });
    const practice::Seat seat = app.seatOnServer();
    ASSERT_TRUE(seat.bonus);
    EXPECT_THAT(seat.bonus->picks, testing::ElementsAre(3, 2, 1)) << "the player's picks, not the server's";
    EXPECT_EQ(asked("tourneySpin"), spins);
    EXPECT_TRUE(showsServersFigures());
}

TEST_F(LostAnswerTest, ABuyInWhoseAnswerIsLostIsShownSoonAfterTheServersReturn)
{
    const TourneyPtr tourney = app.listed(Practice::THREE_REELS);
    app.openDetails(tourney);
    loseAnswerAndGoAway("tourneyRegister", [this] { app.buyIn(); });
    app.closePopups();

    ASSERT_TRUE(app.advanceUntil([&] { return tourney->playerStatus() != nullptr; }, PATIENCE));
    EXPECT_EQ(tourney->playerStatus()->balance(), app.pModel().startAmount());
}

/// When a spin and a Nuclear batch bought during it reach the server, and when their answers come back.
struct Crossing {
    const char* name;
    Milliseconds spinThere;
    Milliseconds spinBack;
    Milliseconds batchBack;

    friend void PrintTo(const Crossing& crossing, std::ostream* out) { *out << crossing.name; }
};

/// Answers that come back in another order than the server carried their requests out.
class CrossingAnswersTest : public LostAnswerTest, public testing::WithParamInterface<Crossing> {};

TEST_P(CrossingAnswersTest, ASpinAndANuclearBatchOutTogetherLeaveTheServersFiguresOnShow)
{
    const Crossing crossing = GetParam();
    app.enter(Practice::THREE_REELS);
    app.server.delayNext("tourneySpin", crossing.spinThere, crossing.spinBack);
    app.pressSpin();
    app.server.delayNext("tourneySpin", 0ms, crossing.batchBack);
    app.buyPowerUp("Nuclear");
    ASSERT_EQ(asked("tourneySpin"), 2);

    app.advance(30s);
    EXPECT_EQ(app.seatOnServer().balance, AmountVO());
    EXPECT_TRUE(app.isAtRest());
    EXPECT_TRUE(showsServersFigures());
}

INSTANTIATE_TEST_SUITE_P(, CrossingAnswersTest,
                         testing::Values(Crossing{"BatchFirstAnsweredLast", 2s, 0ms, 5s},
                                         Crossing{"BatchFirstSpinAnsweredDuringTheReplay", 3s, 0ms, 0ms},
                                         Crossing{"SpinFirstAnsweredAfterTheReplay", 0ms, 20s, 0ms}),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace spincup
