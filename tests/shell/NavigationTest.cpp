#include "DeviceStandIns.h"

#include "core/AudioController.h"
#include "popups/frame/Popup.h"
#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"

namespace spincup {
namespace {

using enum SpincupModel::Page;
using Page = SpincupModel::Page;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using NavigationTest = ScopedTest;

// Stands for the upgrade popup by reporting its type, which is what the key handling and
// isTypeOpen() are tested against.
class UpgradeStandIn final : public StackedPopup {
    PopupType popupType() const override { return PopupType::UPGRADE_NEEDED_POPUP; }
    void popupOpen() override { openFramedWindow(); }
};

TEST_F(NavigationTest, TheTopBarsButtonsLeadToTheirPagesOnlyAfterALogin)
{
    // No two neighbouring rows share a page, and the first differs from the lobby reached by the
    // login. Each click must therefore really change the page to pass.
    const std::tuple<QString, Page, QString> buttons[] = {
        {"cashButton", SPINCUP_CASHIER_SCREEN, "Cash & Gold"},
        {"playButton", SPINCUP_PLAY_LOBBY_SCREEN, "Tournaments"},
        {"goldButtonImage", SPINCUP_CASHIER_SCREEN, "Cash & Gold"},
        {"sTrophyButton", SPINCUP_ACHIEVEMENTS_SCREEN, "Achievements"},
        {"homeButton", SPINCUP_MAIN_LOBBY_SCREEN, "Home"},
    };
    RunningApplication app;
    for (const auto& [button, page, title] : buttons) {
        app.click("topMenu/" + button);
        EXPECT_EQ(app.page(), SPINCUP_LOGIN_SCREEN) << qPrintable(button);
    }
    app.click("helpButton");
    EXPECT_EQ(app.page(), SPINCUP_HELP_SCREEN);
    app.key(Qt::Key_Home);

    app.logIn();
    for (const auto& [button, page, title] : buttons) {
        app.click("topMenu/" + button);
        EXPECT_EQ(app.page(), page);
        EXPECT_EQ(app.stage.text("screenNameText"), title);
    }

    app.click("muteButton");
    EXPECT_FALSE(AudioController::getInstance().soundOn());
    EXPECT_EQ(app.stage.property("muteButton", "picture"), "ui/icons/sound-off.png");
}

TEST_F(NavigationTest, TheBackKeyAndTheBackButtonGoWhereTheTooltipSays)
{
    const std::pair<Page, Page> waysBack[] = {
        {SPINCUP_PLAY_SCREEN, SPINCUP_DETAILS_SCREEN},
        {SPINCUP_DETAILS_SCREEN, SPINCUP_PLAY_LOBBY_SCREEN},
        {SPINCUP_PLAY_LOBBY_SCREEN, SPINCUP_MAIN_LOBBY_SCREEN},
        {SPINCUP_LEADERBOARD_RANKS_SCREEN, SPINCUP_LEADERBOARD_LOBBY_SCREEN},
        {SPINCUP_RESULTS_TOP100_SCREEN, SPINCUP_RESULTS_SCREEN},
        {SPINCUP_CASHIER_SCREEN, SPINCUP_MAIN_LOBBY_SCREEN},
        {SPINCUP_HARROWFIN_SCREEN, SPINCUP_MAIN_LOBBY_SCREEN},
    };
    RunningApplication app;
    app.logIn();
    for (const auto& [from, to] : waysBack) {
        app.navigateTo(from);
        // Read before the click, because it names the page to come; it is compared with the title
        // found after arriving.
        const QVariant toolTip = app.stage.property("topMenu/backButton", "toolTip");
        app.click("topMenu/backButton");
        EXPECT_EQ(app.page(), to);
        EXPECT_EQ(toolTip.toString(), "Back to " + app.stage.text("screenNameText"));

        // The same way is gone a second time with the Escape key, which must agree with the
        // button.
        app.navigateTo(from);
        app.key(Qt::Key_Escape);
        EXPECT_EQ(app.page(), to);
    }
    // The last row ended in the main lobby, from where there is no page to go back to.
    EXPECT_EQ(app.stage.property("topMenu/backButton", "toolTip"), "");
}

TEST_F(NavigationTest, BackClosesAPopupFirstExceptInTheCashierAndNoKeyPassesAnUpgrade)
{
    RunningApplication app;
    app.logIn();
    app.navigateTo(SPINCUP_RESULTS_SCREEN);
    SpincupMainContainer::testGeneralErrorPopup();
    EXPECT_FALSE(app.stage.isShown("topMenu"));
    EXPECT_TRUE(app.screen(SPINCUP_RESULTS_SCREEN).isShown()) << "a popup is no hide";
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Menu);
    EXPECT_FALSE(KVNPopupManager::isActive());
    EXPECT_EQ(app.page(), SPINCUP_RESULTS_SCREEN);

    app.navigateTo(SPINCUP_CASHIER_SCREEN);
    SpincupMainContainer::testGeneralErrorPopup();
    // In the cashier the key acts on the page and leaves the popup open, the reverse of what
    // happened on the results screen.
    app.key(Qt::Key_Escape);
    EXPECT_EQ(app.page(), SPINCUP_MAIN_LOBBY_SCREEN);
    EXPECT_TRUE(KVNPopupManager::isActive());

    app.navigateTo(SPINCUP_RESULTS_SCREEN);
    openPopup<UpgradeStandIn>();
    // Neither key may close this popup or change the page beneath it.
    app.key(Qt::Key_Escape);
    app.key(Qt::Key_Home);
    EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::UPGRADE_NEEDED_POPUP));
    EXPECT_EQ(app.page(), SPINCUP_RESULTS_SCREEN);
}

TEST_F(NavigationTest, TheExitOfferClosesOrQuitsAndOpensTheStoreOnlyWhenAsked)
{
    RunningApplication app;
    // Opens the offer with Escape, waits for the zoom, applies the answer and returns the exit
    // code. The exchange also clears the code, so one answer's result cannot be taken for the next
    // one's; an empty result means that the application goes on.
    const auto answerOffer = [&](const std::function<void()>& answer) {
        app.key(Qt::Key_Escape);
        app.finishZoom();
        EXPECT_TRUE(app.stage.isShown("exitOffer"));
        answer();
        EXPECT_FALSE(KVNPopupManager::isActive());
        return std::exchange(app.system.exitCode, std::nullopt);
    };

    EXPECT_EQ(answerOffer([&] { app.click("close"); }), std::nullopt);
    // Left alone for ten minutes, the offer closes without quitting.
    EXPECT_EQ(answerOffer([&] { app.advance(600s); }), std::nullopt);
    EXPECT_EQ(answerOffer([&] { app.key(Qt::Key_Escape); }), 0);
    EXPECT_EQ(answerOffer([&] { app.click("Exit"); }), 0);
    // Checked before \"Try it!\" is clicked, so the two earlier ways of quitting have opened no
    // link.
    EXPECT_THAT(app.system.links, IsEmpty());
    EXPECT_EQ(answerOffer([&] { app.click("Try it!"); }), 0);
    // Inside the referrer, = is written as %3D and & as %26. Unencoded, the store's address would
    // split there into separate parameters.
    EXPECT_THAT(
        app.system.links,
        ElementsAre("market://details?id=com.korvane.client.LumafoldMobile&referrer=utm_campaign%3Dinstall"
                    "%26utm_medium%3Dcrossapp%26utm_source%3Dqrb%26utm_content%3Dqrb"));
}

TEST_F(NavigationTest, WithTheOtherGameInstalledThePlayerIsOnlyAskedToConfirm)
{
    CrowdedDevice::install();
    RunningApplication app;
    app.click("topMenu/backButton");
    // Clicked before the zoom has ended, so it is ignored, and the confirmation stays until it
    // closes by itself.
    app.click("OK");
    EXPECT_THAT(app.stage.texts(), Contains("Leave Game?")) << "OK waits for the zoom";
    app.advance(10s);
    EXPECT_FALSE(KVNPopupManager::isActive());

    // Cancel has to come first, since the exit code is not cleared between the rounds: after OK it
    // would still be 0. Its empty result also shows that the early OK above did not quit.
    for (const auto& [button, exitCode] : {std::pair{"Cancel", std::optional<int>()}, {"OK", 0}}) {
        app.click("topMenu/backButton");
        app.finishZoom();
        app.click(button);
        EXPECT_EQ(app.system.exitCode, exitCode);
        EXPECT_FALSE(KVNPopupManager::isActive());
    }
}

TEST_F(NavigationTest, ThereIsNoExitOnIos)
{
    IosDevice::install();
    RunningApplication app;
    app.key(Qt::Key_Escape);
    EXPECT_FALSE(KVNPopupManager::isActive());
    EXPECT_TRUE(log.contains("no exit on iOS"));
}

TEST_F(NavigationTest, AHeldBackKeyActsOnlyWhenItIsLetGo)
{
    RunningApplication app;
    // The last argument marks the event as an automatic repeat. A held key can deliver such
    // releases before it is let go, and they must not open the exit offer.
    QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Escape, {}, {}, true);
    QCoreApplication::sendEvent(&app.window, &repeat);
    EXPECT_FALSE(KVNPopupManager::isActive());
}

TEST_F(NavigationTest, TheItemsOfTheDropDownMenuRaiseTheirActions)
{
    RunningApplication app;
    pugi::xml_document menu;
    menu.load_string(R"(<menu><item action="580"/><other/><item action="204"/><item action="1"/></menu>)");
    TopMenuBarPM& pModel = app.mainPM().topMenuPM;
    pModel.menuClick();
    // The nodes are only handles into `menu`, so the document has to live as long as the menu data
    // is used.
    pModel.dropDownPM.setMenuData(menu.first_child());
    EXPECT_EQ(pModel.dropDownPM.currentState(), TopMenuDropDownPM::STATE_CLOSED);

    for (const pugi::xml_node item : pModel.dropDownPM.menuData())
        app.container().topMenu()->listClickHandler(item);
    EXPECT_EQ(app.page(), SPINCUP_HELP_SCREEN);
    EXPECT_EQ(app.window.windowState(), Qt::WindowFullScreen);
    // One log line is expected for the whole list: one item has no valid action, and the `other`
    // element adds no second line.
    EXPECT_EQ(log.count("No valid action found"), 1);
}

} // namespace
} // namespace spincup
