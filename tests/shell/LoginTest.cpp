#include "DeviceStandIns.h"

#include "platform/storage/Folders.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "server/social/AvatarUserUtil.h"
#include "shell/login/SpincupKVNExtension.h"
#include "shell/login/SpincupLoginScreen.h"
#include "support/EveryTurn.h"
#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"
#include "widgets/view/Views.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

using enum SpincupModel::Page;
using testing::Contains;
using testing::IsEmpty;

using LoginTest = ScopedTest;

// The zoom must end before the popup's texts are read. The two filters work on the same text, so
// `piece` has to stand in the line that carries the support code.
bool showsSupportCode(RunningApplication& app, const QString& piece)
{
    app.finishZoom();
    return !app.stage.texts().filter("SupportCode: ").filter(piece).isEmpty();
}

/// Calls `look` on every turn of the loop for as long as the login page is on show, and counts in `turns`
/// those of which it says that they count.
EveryTurn whileTheLoginPageIsOnShow(RunningApplication& app, int& turns, std::function<bool()> look)
{
    // `app` and `turns` are captured by reference, so both must outlive the returned watcher;
    // `look` is moved in and lives with it.
    return EveryTurn([&app, &turns, look = std::move(look)](int) {
        // Once another page is selected the watching ends, and later turns are neither looked at
        // nor counted.
        if (app.container().viewstack().selectedChild() != &app.screen(SPINCUP_LOGIN_SCREEN))
            return false;
        // A false from `look` leaves the turn uncounted but does not end the watch.
        turns += look() ? 1 : 0;
        return true;
    });
}

TEST_F(LoginTest, TheWaysToLogInStayUntilTheFormForANewPlayerIsCompleteAndItTakesTheKeys)
{
    RunningApplication app;
    setViewBuildSlice(0ms); // one item a slice
    int turnsBuilding = 0;
    // The click goes straight to the stage, and the clock moves only further down, so the watcher
    // is in place before the form is finished.
    app.stage.click("loginButton");
    const EveryTurn watch([&](int) {
        if (app.stage.isShown("nicknameInput"))
            return false;
        ++turnsBuilding;
        EXPECT_TRUE(app.stage.isShown("loginButton"));
        return true;
    });
    app.advance();
    // Without this the expectation inside the watcher might never have run and the test would pass
    // for nothing.
    EXPECT_GE(turnsBuilding, 1) << "built on turns after the click";
    EXPECT_FALSE(app.stage.isShown("loginButton"));
    // No click on the field comes first: the form has to take the keyboard focus by itself.
    app.stage.type("Ada");
    EXPECT_EQ(app.stage.text("nicknameInput"), "Ada");

    app.click("loginButton2");
    EXPECT_TRUE(mainModel().isLoggedIn());
    EXPECT_FALSE(app.stage.isShown("nicknameInput"));
}

TEST_F(LoginTest, AnotherWayToLogInTakenWhileTheFormIsBeingBuiltKeepsTheFormClosed)
{
    RunningApplication app;
    const auto& screen = app.screen<SpincupLoginScreen>(SPINCUP_LOGIN_SCREEN);
    setViewBuildSlice(0ms); // one item a slice
    // Starts building the form, takes the other way in on turn 2 and then waits a second, in which
    // a form that was still pending would have opened.
    const auto takeWhileBuilding = [&](const char* other) {
        app.stage.click("loginButton");
        const EveryTurn meanwhile([&](int turn) {
            if (turn == 2) {
                // Confirms that the form is still unfinished at this turn; otherwise the other
                // click would come too late to test anything.
                EXPECT_FALSE(screen.chooseAvatar());
                app.stage.click(other);
            }
            return turn < 2;
        });
        app.advance(1s);
        EXPECT_FALSE(screen.chooseAvatar()) << other;
    };

    takeWhileBuilding("fbLoginButton");
    app.closePopups();
    EXPECT_TRUE(mainModel().isLoggedIn());
    // The avatar leads back to the login page, where the form must not appear belatedly.
    app.click("topMenu/playerAvatar");
    EXPECT_TRUE(app.stage.isShown("logincanvas"));
    EXPECT_FALSE(app.stage.isShown("nicknameInput"));

    app.click("logoutButton");
    tourneyModel().deleteNickname(); // or Device Login would log in at once
    takeWhileBuilding("changeNickButton");
    EXPECT_TRUE(app.stage.isShown("playerNameInput"));
    app.finishZoom();
    app.click("Cancel");
    EXPECT_TRUE(app.stage.isShown("logincanvas"));
    EXPECT_FALSE(app.stage.isShown("nicknameInput"));
}

TEST_F(LoginTest, KeysTypedWhileTheLoginPageIsLeavingReachNothingOnIt)
{
    RunningApplication app;
    app.click("loginButton");
    app.stage.type("Ad");
    int turnsLeaving = 0;
    // An x is typed on each turn until the page has gone. One that got through would show in the
    // nickname read at the end, which must be just \"Ad\" plus the \"a\" typed there.
    const EveryTurn typing = whileTheLoginPageIsOnShow(app, turnsLeaving, [&] {
        app.stage.type("x");
        return true;
    });
    app.click("helpButton");
    EXPECT_GE(turnsLeaving, 1);
    EXPECT_EQ(app.page(), SPINCUP_HELP_SCREEN);

    app.navigateTo(SPINCUP_LOGIN_SCREEN);
    app.click("nicknameInput");
    // End puts the cursor behind the existing text, so that the next letter is appended wherever
    // the click had placed it.
    app.key(Qt::Key_End);
    app.stage.type("a");
    EXPECT_EQ(app.stage.text("nicknameInput"), "Ada");
}

TEST_F(LoginTest, ALoginThatSucceedsLeavesItsPageBusyForAsLongAsItIsOnShow)
{
    RunningApplication app;
    app.click("loginButton");
    app.stage.type("Ada");
    int turnsLeaving = 0;
    const EveryTurn watch = whileTheLoginPageIsOnShow(app, turnsLeaving, [&] {
        // Turns before the login has succeeded are not judged and not counted, but the watch goes
        // on.
        if (!mainModel().isLoggedIn())
            return false;
        EXPECT_TRUE(app.stage.isShown("busy"));
        EXPECT_FALSE(app.stage.isShown("logincanvas")) << "the ways to log in, as if nobody had";
        return true;
    });
    app.click("loginButton2");
    // At least one turn must lie between the login and the change of page, or the two expectations
    // in the watcher were never checked.
    EXPECT_GE(turnsLeaving, 1);
    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);

    app.closePopups();
    app.click("topMenu/playerAvatar"); // back on the login page, logged in
    EXPECT_TRUE(app.stage.isShown("logincanvas"));
    EXPECT_TRUE(app.stage.isShown("logoutButton"));
    EXPECT_FALSE(app.stage.isShown("busy"));
}

TEST_F(LoginTest, ANewPlayerChoosesANicknameAndAnAvatar)
{
    RunningApplication app;
    app.click("loginButton");
    app.click("loginButton2");
    EXPECT_THAT(app.server.requests(), IsEmpty()) << "an empty nickname never leaves the device";

    // Cut to sixteen characters, the text ends in a blank. The Backspace further down removes it,
    // which leaves the fifteen characters of \"Sixteen letters\".
    app.stage.type("Sixteen letters and more");
    // Reads the opacities in the order avatar3, avatar7, avatar8. A picture is dimmed to 0.5 when
    // the choice moves away from it, so one never chosen keeps 1.
    const auto alphas = [&] {
        QList<double> shown;
        for (const char* avatar : {"avatar3", "avatar7", "avatar8"})
            shown.append(app.stage.property(concat(avatar, "/avatarImg"), "opacity").toDouble());
        return shown;
    };
    app.click("avatar3");
    EXPECT_EQ(alphas(), QList<double>({1, 1, 1})) << "nothing was chosen before";
    app.click("avatar8");
    EXPECT_EQ(alphas(), QList<double>({0.5, 1, 1}));
    // A click in the list but outside its cells takes the choice away: avatar8 is dimmed and no
    // other picture lights up. Choosing avatar7 next therefore changes no opacity.
    app.stage.clickAt(app.stage.find("list")->mapToScene({4, 4}).toPoint());
    EXPECT_EQ(alphas(), QList<double>({0.5, 1, 0.5})) << "beside the cells";
    app.click("avatar7");
    EXPECT_EQ(alphas(), QList<double>({0.5, 1, 0.5}));
    // The keys still reach the nickname field after the clicks on the avatars, and Return submits
    // the form.
    app.key(Qt::Key_Backspace);
    app.key(Qt::Key_Return);
    app.closePopups();

    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_EQ(tourneyModel().nickname(), "Sixteen letters");
    EXPECT_EQ(app.stage.property("topMenu/playerAvatar", "source"), "ui/avatars/07.png");
    EXPECT_NE(app.stage.text("cashButtonLabel"), "0");
    // The device's id must not be written to the log during a login.
    EXPECT_FALSE(log.contains(ApplicationInfo::getInstance().uniqueDeviceId()));
}

// A plain TEST, because it needs two process scopes one after the other in place of a single one
// for the whole test.
TEST(RestartTest, ThePlayerIsRememberedAndLogsInWithOneClick)
{
    const CapturedLog log;
    const QTemporaryDir data;
    // Performs one run of the application from start to end. The scope is declared before the
    // application and so is destroyed after it; what the next run knows comes from the two
    // folders, which outlive both runs.
    const auto run = [&](const std::function<void(RunningApplication&)>& play) {
        const ProcessScope scope(std::make_unique<SteppedScheduler>());
        // The folder is set before the application is built, so that start-up already finds the
        // earlier run's data.
        Folders::getInstance().setDataFolder(data.filePath("client"));
        ApplicationSetup setup;
        setup.backend.dataFolder = data.filePath("server");
        RunningApplication app(setup);
        EXPECT_FALSE(mainModel().isLoggedIn()) << "nothing logs in by itself";
        play(app);
        EXPECT_TRUE(mainModel().isLoggedIn());
        EXPECT_EQ(tourneyModel().nickname(), "Marguerite");
        return mainModel().playerID();
    };

    const QString first = run([](RunningApplication& app) { app.logIn("Marguerite"); });
    // One click without a form must give the same player id as the first run, so the same player
    // has come back and not a new one of that name.
    EXPECT_EQ(run([](RunningApplication& app) { app.click("loginButton"); }), first);
}

TEST_F(LoginTest, ASocialLoginBringsTheProfileAndALogoutForgetsIt)
{
    RunningApplication app;
    app.click("fbLoginButton");
    app.closePopups();

    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_TRUE(AvatarUserUtil::isFacebookID(mainModel().playerID()));
    // After a social login the source holds an image, whereas a chosen avatar gives a file path.
    EXPECT_FALSE(app.stage.property("topMenu/playerAvatar", "source").value<QImage>().isNull());
    const QString email = KVNExtensionServer::getEmail();
    EXPECT_TRUE(email.contains('@'));
    EXPECT_FALSE(log.contains(email));
    EXPECT_FALSE(log.contains(mainModel().accessToken().value()));
    EXPECT_FALSE(log.contains(ApplicationInfo::getInstance().uniqueDeviceId()));

    // The button to break off a social login appears after 30 seconds. Waiting that long shows
    // that the wait ended with the successful login.
    app.advance(30s);
    app.closePopups();
    app.click("topMenu/playerAvatar");
    EXPECT_FALSE(app.stage.isShown("breakButton"));
    app.click("logoutButton");
    EXPECT_FALSE(mainModel().isLoggedIn());
    EXPECT_EQ(KVNExtensionServer::getEmail(), "desktop-noemail");
    EXPECT_EQ(app.stage.text("cashButtonLabel"), "0");
    EXPECT_TRUE(app.stage.isShown("changeNickButton"));
}

TEST_F(LoginTest, ARefusedNicknameCanBeChangedWhileLoggedOut)
{
    RunningApplication app;
    app.logIn("Taken");
    app.click("topMenu/playerAvatar");
    // From here on the device reports another id, so the name \"Taken\", registered under the
    // first one, is refused.
    ProcessScope::provide<ApplicationInfo>(std::make_unique<AnotherDevice>());
    const auto changeNickname = [&](const QString& name) {
        app.click("changeNickButton");
        app.finishZoom();
        app.click("playerNameInput");
        // Selecting the whole text makes the typed name replace the old one instead of joining it.
        app.stage.key(Qt::Key_A, Qt::ControlModifier);
        app.stage.type(name);
        app.click("OK");
    };

    changeNickname("Taken");
    EXPECT_TRUE(showsSupportCode(app, "tourneyLogin_"));
    app.click("OK");
    changeNickname("Free");
    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_EQ(tourneyModel().nickname(), "Free");
}

TEST_F(LoginTest, WithTheServerGoneThePlayerIsToldAndCanTryAgain)
{
    RunningApplication app;
    app.server.setReachable(false);
    app.submitLogin();
    EXPECT_TRUE(showsSupportCode(app, "tourneyLogin_"));
    app.click("OK");

    app.click("fbLoginButton");
    // The two ways in fail with different codes: the nickname login names its request, the social
    // one reports the connection error.
    EXPECT_TRUE(showsSupportCode(app, "Connection refused"));
    app.click("OK");

    app.server.setReachable(true);
    // The delay holds the answer back for a second, which leaves time to see the busy state before
    // the advance below delivers it.
    app.server.setLatency(1s);
    app.click("loginButton");
    EXPECT_TRUE(app.stage.isShown("busy"));
    EXPECT_FALSE(app.stage.isShown("logincanvas"));
    app.advance(1s);
    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
}

TEST_F(LoginTest, EveryFailedSocialLoginIsReportedAndLeavesTheChoicesOpen)
{
    // Installed before the application starts, so that its social logins are the ones the test
    // answers.
    ScriptedSocialLogin& social = ScriptedSocialLogin::install();
    RunningApplication app;
    const std::pair<SocialLogin::Answer, QString> failures[] = {
        {{.userCancelled = true}, "User Cancelled"},
        {{.error = "Service down"}, "Service down"},
        {{.opened = true}, ""}, // the profile service does not know the token
    };
    for (const auto& [answer, supportCode] : failures) {
        app.click("fbLoginButton");
        EXPECT_TRUE(app.stage.isShown("busy"));
        // Each click on the button opens a new session, so this calls the callback of the current
        // round.
        social.answer(answer);
        EXPECT_TRUE(showsSupportCode(app, supportCode)) << qPrintable(supportCode);
        app.click("OK");
    }
    EXPECT_TRUE(app.stage.isShown("logincanvas"));
    // A failed social login must stop before the game server is asked to log anybody in.
    EXPECT_FALSE(app.server.requests().contains("tourneyLogin"));
}

TEST_F(LoginTest, TheLateFailureOfACancelledSocialLoginLogsNobodyOut)
{
    ScriptedSocialLogin& social = ScriptedSocialLogin::install();
    RunningApplication app({.settings = {{"testMode", "true"}}});
    app.click("fbLoginButton");
    // The button to break off is still hidden after 29 seconds and must be there after 30.
    app.advance(29s);
    EXPECT_FALSE(app.stage.isShown("breakButton"));
    app.advance(1s);
    app.click("breakButton");
    app.logIn();

    social.answer({.error = "Too late"});
    EXPECT_TRUE(mainModel().isLoggedIn());
    EXPECT_THAT(app.stage.texts("socialFailureBox"), Contains("0:Too late"));
    app.stage.doubleClick("socialFailureBox");
    EXPECT_FALSE(app.stage.isShown("socialFailureBox"));
}

TEST_F(LoginTest, WithoutASocialServiceTheFailureComesAtOnceAndNothingStaysBusy)
{
    SpincupKVNExtension::registerClass();
    SpincupLoginScreenPM pModel;
    int failures = 0;
    // Connected before the call, since the failure is signalled while fbLogin() is still running;
    // no clock is advanced here.
    QObject::connect(&pModel, &SpincupLoginScreenPM::socialLoginFailed, [&] { ++failures; });
    pModel.fbLogin();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(pModel.busyFlag());
}

TEST_F(LoginTest, TheBridgeOfAnIosDeviceAnswersWithoutTheNativeExtension)
{
    IosDevice::install();
    CrowdedDevice::install();
    SpincupKVNExtension::registerClass();

    EXPECT_TRUE(KVNExtensionServer::isIOS());
    EXPECT_TRUE(KVNExtensionServer::isInstalled("com.example.LumafoldMobile"));
    EXPECT_FALSE(KVNExtensionServer::isInstalled("com.example.Other"));
    EXPECT_EQ(KVNExtensionServer::getMacAddress(), std::nullopt);
    EXPECT_EQ(KVNExtensionServer::getUsernames(), R"([{"name":"ios-noemail", "type":"ios"}])");
}

TEST_F(LoginTest, AnEmailAddressCannotBreakOutOfTheAccountList)
{
    // The text holds a backslash followed by a quote. If only quotes were escaped, the pair would
    // become two backslashes and a quote, which JSON reads as one backslash and the end of the
    // string. Getting the same text back requires that both characters are escaped.
    const QString hostile = R"(a\"},{"name":"b@example.com", "type":"com.google)";
    SpincupKVNExtension::registerClass();
    SpincupKVNExtension::emailProvided() = hostile;
    EXPECT_EQ(KVNExtensionServer::getEmail(), hostile);
}

} // namespace
} // namespace spincup
