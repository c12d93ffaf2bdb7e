#include "popups/frame/KVNPopupManager.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "support/ScopedTest.h"
#include "support/application/Career.h"
#include "support/application/RunningApplication.h"
#include "tournament/play/SpincupServer.h"

namespace spincup {
namespace {

using testing::ElementsAre;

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

TEST_F(SessionTest, TheRequestsOfTheFirstLoginLeaveInTheirOrder)
{
    RunningApplication app;
    app.server.setLatency(1s);
    app.submitLogin();
    app.advance(1s);
    EXPECT_THAT(app.server.requests(),
                ElementsAre("tourneyLogin", "tourneyDefinitionList", "tourneyGetAvailableLeaderboards",
                            "tourneyGetAchievements", "getMessages", "getAccount", "getAccount",
                            "tourneyGetMyTourneys"));
}

TEST_F(SessionTest, MessagesArePolledOnceTheirPopupsHaveClosedAndAFailedPollIsNotTheLast)
{
    RunningApplication app;
    app.submitLogin();
    app.advance(5s);
    ASSERT_TRUE(KVNPopupManager::isActive());
    app.closePopups();
    EXPECT_EQ(requestsWithin(app, 29s, "getMessages"), 0);
    EXPECT_EQ(requestsWithin(app, 1s, "getMessages"), 1);

    app.server.failNext("getMessages");
    EXPECT_EQ(requestsWithin(app, 90s, "getMessages"), 3);
}

TEST_F(SessionTest, ALoginAfterALogoutStartsTheMessagesAgainAndDoublesNoTimer)
{
    RunningApplication app;
    app.logIn();
    logOut(app);
    EXPECT_EQ(requestsWithin(app, 90s, "getMessages"), 0) << "nobody to poll for";
    EXPECT_EQ(app.server.requests().count("tourneyGetAchievements"), 2);

    const qsizetype messageRequests = app.server.requests().count("getMessages");
    app.logIn();
    EXPECT_EQ(app.server.requests().count("getMessages"), messageRequests + 1) << "as at the first login";
    EXPECT_EQ(requestsWithin(app, 30s, "getMessages"), 1) << "and the poll follows";
    EXPECT_EQ(requestsWithin(app, 150s, "tourneyGetAchievements"), 2);
}

TEST_F(SessionTest, AnswersThatOutliveTheirSessionChangeNoBalanceAndStartNoMessages)
{
    RunningApplication app;
    app.logIn();
    app.server.setLatency(1s);
    GetAccountEvent(Currency::GOLD).dispatch();
    logOut(app);
    app.advance(1s);
    EXPECT_EQ(app.mainPM().goldAccount()->balance(), AmountVO());

    const qsizetype messageRequests = app.server.requests().count("getMessages");
    app.mainPM().goldAccount()->setBalance(AmountVO(100)); // as a late answer of another kind might
    app.advance(1s);
    EXPECT_EQ(app.server.requests().count("getMessages"), messageRequests) << "nobody to ask for";
    app.server.setLatency(0s);
    app.logIn();
    EXPECT_EQ(app.server.requests().count("getMessages"), messageRequests + 1) << "asked for at the login";
}

TEST_F(SessionTest, ALogoutForgetsWhichTournamentsThePlayerIsIn)
{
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
    ASSERT_EQ(entered(), 1);

    logOut(app);
    EXPECT_EQ(entered(), 0);
}

TEST_F(SessionTest, ASpecialOfferEndsTheMessagesOfItsSessionAndIsOfferedOnce)
{
    RunningApplication app({.offerId = 1});
    app.logIn();
    const int offerLines = log.count("SpecialOfferPopup");
    EXPECT_GT(offerLines, 0);
    EXPECT_EQ(requestsWithin(app, 2min, "getMessages"), 0);

    logOut(app);
    app.logIn();
    EXPECT_EQ(log.count("SpecialOfferPopup"), offerLines) << "the launch's offer goes with its first login";
    EXPECT_EQ(requestsWithin(app, 30s, "getMessages"), 1);
}

struct StatsPeriodTest : ScopedTest, testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(StatsPeriodTest, AchievementsAreRefreshedAtTheSetPeriodIfThatIsUsable)
{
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

    tourneyModel().setPlayerAchievements(nullptr);
    EXPECT_EQ(app.stage.text("bTrophyButton"), "0");
    EXPECT_FALSE(app.stage.isShown("silverStarImage"));
}

} // namespace
} // namespace spincup
