#include "LobbyTest.h"

#include "platform/clips/Graphics.h"
#include "server/bonus/BonusController.h"
#include "server/model/MainModel.h"

namespace spincup {
namespace {

class BonusBoxTest : public LobbyTest {
protected:
    static constexpr auto TASK = "getIntervalBonus";

    void logOut()
    {
        app.click("topMenu/playerAvatar");
        app.click("logoutButton");
    }

    double cash() { return app.mainPM().cashAccount()->balance().cents / 100; }

    /// The text of that field of the clip; none unless it is on show.
    OptionalText field(const QString& name)
    {
        const auto* found = qobject_cast<TextField*>(app.stage.find("bonusBox/" + name));
        return found ? OptionalText(found->text()) : std::nullopt;
    }
};

TEST_F(BonusBoxTest, ACollectPaysOutCountsDownAndComesAgain)
{
    for (int round = 0; round < 2; ++round) {
        const double before = cash();
        EXPECT_EQ(field("buttonLabel"), "500");
        app.server.setLatency(1s);
        app.click("collectButton");
        EXPECT_FALSE(app.stage.isShown("collectButton"));
        EXPECT_EQ(field("bonusCountdown"), "");

        app.advance(1s);
        EXPECT_EQ(field("animNumberTF"), "+500");
        EXPECT_EQ(cash(), before + 500);
        app.advance(5s);
        EXPECT_EQ(field("bonusCountdown"), "00:59:55");

        app.server.setLatency(0s);
        app.navigateTo(SpincupModel::SPINCUP_HELP_SCREEN);
        app.advance(1h);
        app.closePopups();
        app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
        app.advance(1s);
    }
    EXPECT_EQ(asked(TASK), 2);
}

/// The countdown stands still while the lobby is off screen, but the box shows no time that the server's end
/// has left behind: back from the cashier, it tells the time left at once, and then steps once a second.
TEST_F(BonusBoxTest, BackOnTheLobbyTheCountdownTellsTheServersTimeAtOnce)
{
    app.click("collectButton");
    app.advance(10s);
    ASSERT_EQ(field("bonusCountdown"), "00:59:50");

    app.click("topMenu/cashButton");
    ASSERT_EQ(app.page(), SpincupModel::SPINCUP_CASHIER_SCREEN);
    app.advance(99'400ms);
    app.click("closeButton");
    ASSERT_EQ(app.page(), SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    std::vector<OptionalText> shown;
    for (int second = 0; second < 3; ++second) {
        shown.push_back(field("bonusCountdown"));
        app.advance(1s);
    }
    EXPECT_THAT(shown, ElementsAre("00:58:10", "00:58:09", "00:58:08"));
}

TEST_F(BonusBoxTest, AFailedCollectBringsTheButtonBack)
{
    const double before = cash();
    app.server.failNext(TASK);
    app.click("collectButton");
    app.closePopups();
    EXPECT_EQ(cash(), before);

    app.click("collectButton");
    EXPECT_EQ(field("animNumberTF"), "+500");
    EXPECT_EQ(cash(), before + 500);
}

TEST_F(BonusBoxTest, AnAnswerThatGrantsNothingPlaysNoPayout)
{
    const double before = cash();
    app.server.loseNextReply(TASK);
    app.click("collectButton");
    app.closePopups();

    app.click("collectButton");
    EXPECT_EQ(field("animNumberTF"), std::nullopt);
    app.advance(1s);
    EXPECT_EQ(field("bonusCountdown"), "00:59:59");
    EXPECT_EQ(cash(), before);
}

TEST_F(BonusBoxTest, TheAnswerDecidesWhatFollowsAClick)
{
    app.server.setLatency(20s);
    app.click("collectButton");
    mainModel().bonus().bonusResponse({Currency::CASH, AmountVO(), 0});
    ASSERT_TRUE(app.stage.isShown("collectButton")) << "the next bonus is due at once";

    app.click("collectButton");
    mainModel().bonus().bonusResponse({Currency::CASH, AmountVO(125'000), 26 * 3'600'000.0});
    EXPECT_EQ(field("animNumberTF"), "+1,250");
    app.advance(3s);
    EXPECT_EQ(field("bonusCountdown"), "1 day");
}

/// The bonus belongs to the player: one who logs in after another waits for what the server tells them, which
/// the first poll of their session brings.
TEST_F(BonusBoxTest, EachPlayerFindsTheirOwnBonusAndANewOneIsWelcomed)
{
    const auto isHidden = [&] {
        return !app.stage.isShown("collectButton") && !field("bonusCountdown") &&
               app.stage.property("bonusPanel", "opacity").toReal() == 0;
    };
    app.click("collectButton");
    app.advance(10s);
    ASSERT_EQ(field("bonusCountdown"), "00:59:50");

    logOut();
    app.click("fbLoginButton");
    EXPECT_TRUE(isHidden()) << "nothing of the player before";
    EXPECT_TRUE(
        app.advanceUntil([&] { return app.stage.isShown("Tutorial"); }, PlayerMessageChain::POLL_PERIOD))
        << "the welcome of a new player";
    app.closePopups();
    EXPECT_TRUE(app.stage.isShown("collectButton")) << "a new player's bonus is due at once";
    EXPECT_EQ(field("bonusCountdown"), std::nullopt);

    logOut();
    app.advance(1min);
    app.click("loginButton");
    app.closePopups();
    EXPECT_TRUE(isHidden());
    EXPECT_TRUE(app.advanceUntil([&] { return !isHidden(); }, PlayerMessageChain::POLL_PERIOD));
    app.advance(1s);
    EXPECT_FALSE(app.stage.isShown("collectButton"));
    EXPECT_TRUE(field("bonusCountdown").value_or("").startsWith("00:5")) << "the first player's own";
}

/// The box of a player who left their bonus waiting still stands on its collect button when the next one's
/// bonus is due at once.
TEST_F(BonusBoxTest, TheNextPlayerCollectsWhatThePlayerBeforeLeftWaiting)
{
    ASSERT_TRUE(app.stage.isShown("collectButton"));
    logOut();
    app.click("fbLoginButton");
    ASSERT_TRUE(
        app.advanceUntil([&] { return app.stage.isShown("Tutorial"); }, PlayerMessageChain::POLL_PERIOD));
    app.closePopups();
    ASSERT_TRUE(app.stage.isShown("collectButton"));

    const double before = cash();
    app.click("collectButton");
    EXPECT_EQ(asked(TASK), 1);
    EXPECT_EQ(field("animNumberTF"), "+500");
    EXPECT_EQ(cash(), before + 500);
}

TEST_F(BonusBoxTest, ACollectAnsweredAfterALogoutCreditsNobodyAndShowsNothing)
{
    app.server.setLatency(1s);
    app.click("collectButton");
    logOut();
    app.advance(1s);
    EXPECT_EQ(cash(), 0);
    EXPECT_FALSE(mainModel().bonus().initialized());
}

} // namespace
} // namespace spincup
