#include "cashier/window/SpincupCashierPopupMC.h"
#include "core/FixedSettings.h"
#include "server/model/MainModel.h"
#include "support/RecordingSystemServices.h"
#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"

namespace spincup {
namespace {

using enum SpincupModel::Page;
using testing::ElementsAre;
using testing::IsEmpty;

using ApplicationTest = ScopedTest;

TEST_F(ApplicationTest, StartUpPassesThroughTheMainLobbyToTheLoginScreenAndSendsNothing)
{
    RunningApplication app;

    // The list is matched as a whole, so a third change of the view stack's index during start-up
    // would fail here as well.
    EXPECT_THAT(
        log.lines().filter("CBViewStack").replaceInStrings("DEBUG CBViewStack.indexChangeHandler(): ", ""),
        ElementsAre("Old index=-1, new index=0", "Old index=0, new index=13"));
    EXPECT_TRUE(app.screen(SPINCUP_MAIN_LOBBY_SCREEN).isCreationComplete());
    EXPECT_FALSE(app.screen(SPINCUP_PLAY_LOBBY_SCREEN).isCreationComplete());
    EXPECT_TRUE(app.stage.isShown("logincanvas"));
    EXPECT_FALSE(app.stage.isShown("preloader"));
    EXPECT_TRUE(app.system.keptAwake);
    EXPECT_THAT(app.server.requests(), IsEmpty());

    // Creation is complete before this step, yet the lobby's view may still be missing; it is
    // expected after the clock has moved.
    app.advance();
    EXPECT_NE(app.screen(SPINCUP_MAIN_LOBBY_SCREEN).view(), nullptr)
        << "built after the login screen is drawn";
}

TEST_F(ApplicationTest, StartUpReadsTheBuildOnceForTheContextMenu)
{
    // With n version lines in the log, n + 1 readings of the build time are expected, the extra
    // one being the context menu's.
    RunningApplication app;
    // Besides the reading of each configuration's version line.
    EXPECT_EQ(log.count("getProperty(build-time)"),
              log.count("ServicesEnvironmentConfig: Application - version") + 1);
}

TEST_F(ApplicationTest, TheCashiersArtIsReadAheadOnEveryPageButThePlayScreen)
{
    RunningApplication app;
    app.logIn();
    EXPECT_TRUE(SpincupCashierPopupMC::isPrepared());
    // The art is dropped on entering the play screen and prepared again on leaving it, so the
    // check runs in both directions.
    app.navigateTo(SPINCUP_PLAY_SCREEN);
    EXPECT_FALSE(SpincupCashierPopupMC::isPrepared());
    app.navigateTo(SPINCUP_RESULTS_SCREEN);
    EXPECT_TRUE(SpincupCashierPopupMC::isPrepared());

    app.click("cashButton");
    app.finishZoom();
    EXPECT_TRUE(app.stage.isShown("productButton1"));
    EXPECT_TRUE(app.stage.isShown("closeButton"));
}

TEST_F(ApplicationTest, TheLoginScreenComesToRest)
{
    RunningApplication app;
    // Two seconds let the opening animations finish, so that the first picture already shows the
    // resting state.
    app.advance(2s);
    const QImage before = app.stage.grab();

    clock.advance(10s);
    EXPECT_EQ(app.stage.grab(), before);
    // An empty nextDue() means that nothing is scheduled and counts as an hour away. A ticker that
    // runs with the frames would be due well within 100 ms.
    EXPECT_GE(clock.nextDue().value_or(1h), clock.elapsed() + 100ms) << "no frame ticker runs";
}

TEST_F(ApplicationTest, TheMainViewCoversTheWindowAtEverySize)
{
    // Each row holds window, scale and the size in view units, where window divided by scale gives
    // the units: 2400x1080 at 1.5 is 1600x720. In these rows the scale equals the smaller of width
    // / 1024 and height / 720.
    const std::tuple<QSize, double, QSizeF> sizes[] = {
        {{1280, 800}, 10.0 / 9, {1152, 720}},
        {{2048, 1536}, 2, {1024, 768}},
        {{2400, 1080}, 1.5, {1600, 720}},
        {{800, 480}, 2.0 / 3, {1200, 720}},
    };
    RunningApplication app;
    for (const auto& [window, scale, units] : sizes) {
        app.stage.resize(window);
        EXPECT_DOUBLE_EQ(app.window.mainView().scale(), scale);
        // The login screen gets the full width but 60 units less height, for example 1152x660 in
        // the first row.
        EXPECT_EQ(app.screen(SPINCUP_LOGIN_SCREEN).view()->size(), units - QSizeF(0, 60));
        const QQuickItem* last = app.stage.find("muteButton");
        // The button's right edge is mapped to window pixels and must lie 4 view units from the
        // window's edge. At scale 2 that is 2048 - 8 = 2040, give or take 2 pixels.
        EXPECT_NEAR(last->mapToScene({last->width(), 0}).x(), window.width() - 4 * scale, 2);
    }
}

TEST_F(ApplicationTest, TheProgressIsRoundedUpAndStaysBetweenOneAndAHundred)
{
    StartupLoader loader;
    const SpincupPreloaderView view(loader);
    // 401 of 1000 is 40.1 percent and rounds up to 41, while 7 of 100 must stay 7 even though 0.07
    // * 100 comes out slightly above 7 in floating point. A total of 0 gives 1 instead of a
    // division by zero, and 12 of 10 is capped at 100.
    for (const auto& [loaded, total, frame] :
         {std::tuple{401, 1000, 41}, {5, 0, 1}, {7, 100, 7}, {0, 0, 1}, {12, 10, 100}, {0, 10, 1}}) {
        Q_EMIT loader.progress(loaded, total);
        EXPECT_EQ(view.currentFrame(), frame) << loaded << " of " << total;
    }
}

TEST_F(ApplicationTest, ThePreloadersLogoOpensThePortal)
{
    // The setting is in place before the loader and the view exist, so it does not matter when
    // they read it.
    FixedSettings::provide().values["portal-url"] = "https://harrowfin.example/";
    auto& system = RecordingSystemServices::install();
    StartupLoader loader;
    SpincupPreloaderView view(loader);
    Stage stage;
    stage.show("Spincup.Shell/SpincupPreloaderClip", &view);
    stage.click("kvnbutton");
    EXPECT_THAT(system.links, ElementsAre("https://harrowfin.example/"));
}

TEST_F(ApplicationTest, ABalanceGlowsOnceForChangesThatComeTogetherAndNotForTheSameText)
{
    BalanceBox box;
    box.updateBalance(AmountVO(1'245'000));
    // The second change arrives one frame before the glow is full. Had it started the glow afresh,
    // one further frame could not bring it to 1.
    clock.advanceFrames(BalanceBox::GLOW_FRAMES - 1);
    box.updateBalance(AmountVO(1'250'000));
    clock.advanceFrames(1);
    // The amount counts hundredths: 1'250'000 is shown as 12,500.
    EXPECT_EQ(box.text(), "12,500");
    EXPECT_EQ(box.glow(), 1);

    // Two frames into the fade a new text arrives, and the box must glow fully again instead of
    // finishing the fade.
    clock.advanceFrames(2);
    box.updateBalance(AmountVO(0));
    clock.advanceFrames(BalanceBox::GLOW_FRAMES);
    EXPECT_EQ(box.glow(), 1) << "the fade is cut short";

    clock.advanceFrames(BalanceBox::UNGLOW_FRAMES);
    // 99 hundredths are less than one whole unit, so the text stays as it was for 0 and no glow
    // starts.
    box.updateBalance(AmountVO(99));
    EXPECT_EQ(box.glow(), 0);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ApplicationTest, AHostPageCanRefreshAccountsAndEndTheSession)
{
    RunningApplication app;
    app.logIn();
    app.navigateTo(SPINCUP_CASHIER_SCREEN);
    // Remembers how many requests there were, delivers the message, lets the application react and
    // counts `getAccount` among the new requests alone.
    const auto requestsFor = [&](ExternalMessageType type, const QVariantMap& details) {
        const qsizetype before = app.server.requests().size();
        app.window.mainView().externalMsgHandler(type, details);
        app.advance();
        return app.server.requests().mid(before).count("getAccount");
    };

    // Three names are given but two requests are expected, so one of the names leads to no
    // request.
    EXPECT_EQ(requestsFor(ExternalMessageType::REFRESH_ACCOUNT,
                          {{"accounts", QStringList{"GameGold", "Slot", "GameCash"}}}),
              2);
    // The accounts must come as a list; a plain string is refused with a log line and fetches
    // nothing.
    EXPECT_EQ(requestsFor(ExternalMessageType::REFRESH_ACCOUNT, {{"accounts", "GameGold"}}), 0);
    EXPECT_TRUE(log.contains("Invalid account specicification"));
    EXPECT_EQ(requestsFor(ExternalMessageType::FB_CREDITS_REPLY, {{"productType", "GameGold"}}), 0);
    // The reply without `success` fetched no account, yet it still led from the cashier to the
    // main lobby.
    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_EQ(
        requestsFor(ExternalMessageType::FB_CREDITS_REPLY, {{"success", true}, {"productType", "GameGold"}}),
        1);

    app.navigateTo(SPINCUP_CASHIER_SCREEN); // the main lobby would go on fetching its leaderboards
    // The exit is sent twice because the teardown must run once; the count of handleDestroy()
    // below checks that.
    requestsFor(ExternalMessageType::APP_EXIT, {});
    requestsFor(ExternalMessageType::APP_EXIT, {});
    const QStringList sent = app.server.requests();
    // Ten minutes without a new request show that no repeating timer survived the exit.
    app.advance(10min);
    EXPECT_EQ(app.server.requests(), sent);
    EXPECT_EQ(log.count("SpincupMainPM.handleDestroy()"), 1);
}

} // namespace
} // namespace spincup
