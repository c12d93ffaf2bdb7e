/*
 * Follows what a session asks of the server over time: the burst after a login, the repeated
 * polls, and what a logout stops or forgets. Tests set the server's latency, log in and out
 * through the page, advance the clock and count requests by name. Timers belong to the run of the
 * application and not to the session, so several tests log in twice to see that nothing doubles.
 */
#include "popups/frame/KVNPopupManager.h"
#include "server/bonus/BonusController.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "support/ScopedTest.h"
#include "support/application/Career.h"
#include "support/application/RunningApplication.h"
#include "tournament/play/SpincupServer.h"

namespace spincup {
namespace {

using SessionTest = ScopedTest;

/// How often `task` is asked for while `duration` passes.
qsizetype requestsWithin(RunningApplication& app, Milliseconds duration, const QString& task)
{
    const qsizetype before = app.server.requests().count(task);
    app.advance(duration);
    return app.server.requests().count(task) - before;
}

void logOut(RunningApplication& app)
{
    app.click("topMenu/playerAvatar");
    app.click("logoutButton");
}

TEST_F(SessionTest, TheRequestsOfALoginLeaveInTheirOrderAndOnlyTheFirstAsksForMessages)
{
    RunningApplication app;
    app.server.setLatency(1s);
    for (const bool isFirst : {true, false}) {
        SCOPED_TRACE(isFirst ? "the first login" : "the second");
        // The two `getAccount` entries are separate requests, and the match is exact in order and
        // number.
        QStringList burst{"tourneyDefinitionList",
                          "tourneyGetAvailableLeaderboards",
                          "tourneyGetAchievements",
                          "getAccount",
                          "getAccount",
                          "tourneyGetMyTourneys"};
        if (isFirst)
            burst.insert(3, "getMessages");
        const qsizetype before = app.server.requests().size();
        app.submitLogin();
        app.advance(1s);
        // The search starts behind the requests already made, or the second round would find the
        // burst of the first login.
        const qsizetype start = app.server.requests().indexOf("tourneyDefinitionList", before);
        EXPECT_THAT(app.server.requests().mid(start, burst.size()), testing::ElementsAreArray(burst));
        app.closePopups();
        logOut(app);
    }
}

TEST_F(SessionTest, MessagesArePolledOnceTheirPopupsHaveClosedAndAFailedPollIsNotTheLast)
{
    RunningApplication app;
    app.submitLogin();
    app.advance(5s);
    ASSERT_TRUE(KVNPopupManager::isActive());
    app.closePopups();
    // The wait begins when the popups close: nothing for 29 seconds, then a poll at 30.
    EXPECT_EQ(requestsWithin(app, 29s, "getMessages"), 0);
    EXPECT_EQ(requestsWithin(app, 1s, "getMessages"), 1);

    app.server.failNext("getMessages");
    // At one poll in 30 seconds, 90 seconds hold three. The first of them fails, so the other two
    // show that the chain goes on.
    EXPECT_EQ(requestsWithin(app, 90s, "getMessages"), 3);
}

TEST_F(SessionTest, TheTimersOutliveALogoutAndASecondLoginDoublesNothing)
{
    RunningApplication app;
    app.logIn();
    logOut(app);
    EXPECT_EQ(requestsWithin(app, 90s, "getMessages"), 3);
    // One request came with the login and one from the timer, which fires every 90 seconds.
    EXPECT_EQ(app.server.requests().count("tourneyGetAchievements"), 2);
    EXPECT_FALSE(KVNPopupManager::isActive()) << "a request without a session is refused quietly";

    const qsizetype messageRequests = app.server.requests().count("getMessages");
    app.logIn();
    EXPECT_EQ(app.server.requests().count("getMessages"), messageRequests) << "one chain a run";
    // 180 seconds hold two refreshes of 90 seconds each; a second timer started by the new login
    // would give more.
    EXPECT_EQ(requestsWithin(app, 180s, "tourneyGetAchievements"), 2);
}

TEST_F(SessionTest, AnswersThatOutliveTheirSessionChangeNothing)
{
    RunningApplication app;
    app.logIn();
    // Slowed only now, so that the login is over and the account answer alone is still on its way
    // at the logout.
    app.server.setLatency(1s);
    GetAccountEvent(Currency::GOLD).dispatch();
    logOut(app);
    app.advance(1s);
    EXPECT_EQ(app.mainPM().goldAccount()->balance(), AmountVO());

    // The first poll of a session brings its player's welcome and bonus.
    app.server.setLatency(0s);
    app.click("fbLoginButton");
    app.server.setLatency(1s);
    const qsizetype polls = app.server.requests().count("getMessages");
    // Stops as soon as the first poll has been sent. Its answer takes a second, so the logout
    // below comes before it.
    ASSERT_TRUE(app.advanceUntil([&] { return app.server.requests().count("getMessages") > polls; }));
    logOut(app);
    app.advance(1s);
    EXPECT_FALSE(KVNPopupManager::isActive());
    EXPECT_FALSE(mainModel().bonus().initialized());
}

TEST_F(SessionTest, ALogoutForgetsWhichTournamentsThePlayerIsIn)
{
    // Counts the tournaments for which the player has a status; a null status means not entered.
    const auto entered = [] {
        return std::ranges::count_if(
            tourneyServer().tourneys().tourneyList(),
            [](const TourneyPtr& instance) { return instance->playerStatus() != nullptr; });
    };
    RunningApplication app;
    app.logIn();
    enterTourney(app, 1, 1);
    logOut(app);
    app.logIn();
    // The entry has returned with the new login, so the 0 after the next logout shows what the
    // client forgot, not that the entry was lost.
    ASSERT_EQ(entered(), 1);

    logOut(app);
    EXPECT_EQ(entered(), 0);
}

TEST_F(SessionTest, ASpecialOfferEndsTheMessagesOfTheRun)
{
    RunningApplication app({.offerId = 1});
    app.logIn();
    EXPECT_TRUE(log.contains("SpecialOfferPopup"));
    // At the usual 30 seconds, two minutes would have brought four polls.
    EXPECT_EQ(requestsWithin(app, 2min, "getMessages"), 0);

    logOut(app);
    app.logIn();
    EXPECT_EQ(requestsWithin(app, 2min, "getMessages"), 0);
}

struct StatsPeriodTest : ScopedTest, testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(StatsPeriodTest, AchievementsAreRefreshedAtTheSetPeriodIfThatIsUsable)
{
    // \"60000\" milliseconds give 180 / 60 = 3 refreshes. \"0\" is not usable as a period and
    // yields 2, as many as without the setting.
    const auto [setting, refreshes] = GetParam();
    RunningApplication app({.settings = {{"UPDATE_TIMER_INTERVAL_GLOBAL_STATS", setting}}});
    app.logIn();
    EXPECT_EQ(requestsWithin(app, 180s, "tourneyGetAchievements"), refreshes);
}

INSTANTIATE_TEST_SUITE_P(Settings, StatsPeriodTest,
                         testing::Values(std::pair{"60000", 3}, std::pair{"0", 2}));

TEST_F(SessionTest, TheTopBarShowsTheTrophiesAndStarsOfEachNewRecord)
{
    RunningApplication app;
    // Silver is left unset and must appear as 0, not blank.
    const auto record = std::make_shared<SpincupAchievementsV21VO>();
    record->gold = 3;
    record->bronze = 21;
    record->wonSilverLB = true;
    tourneyModel().setPlayerAchievements(record);
    EXPECT_EQ(app.stage.text("gTrophyButton"), "3");
    EXPECT_EQ(app.stage.text("sTrophyButton"), "0");
    EXPECT_EQ(app.stage.text("bTrophyButton"), "21");
    EXPECT_TRUE(app.stage.isShown("silverStarImage"));
    EXPECT_FALSE(app.stage.isShown("goldStarImage"));

    // Without a record the bar must go back to zero and hide the star instead of keeping the last
    // values.
    tourneyModel().setPlayerAchievements(nullptr);
    EXPECT_EQ(app.stage.text("bTrophyButton"), "0");
    EXPECT_FALSE(app.stage.isShown("silverStarImage"));
}

} // namespace
} // namespace spincup
