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

TEST_F(LostAnswerTest, ABuyInWhoseAnswerIsLostIsShownSoonAfterTheServersReturn)
{
    const TourneyPtr tourney = app.listed(Practice::THREE_REELS);
    app.openDetails(tourney);
    loseAnswerAndGoAway("tourneyRegister", [this] { app.buyIn(); });
    app.closePopups();

    ASSERT_TRUE(app.advanceUntil([&] { return tourney->playerStatus() != nullptr; }, PATIENCE));
    EXPECT_EQ(tourney->playerStatus()->balance(), app.pModel().startAmount());
}

} // namespace
} // namespace spincup
