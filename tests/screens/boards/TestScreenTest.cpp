/*
 * Presses the buttons of the test screen, which is reached by turning on testMode and clicking
 * testButton in the lobby. Many buttons raise a popup, recognised by a piece of its text; others
 * change the page or list and delete files. The storage tests swap the data folder for a temporary
 * tree once the application is running, so that deletion works on made-up files, and compare the
 * whole tree before and after.
 */
#include "BoardsTest.h"
#include "platform/storage/Folders.h"
#include "popups/frame/KVNPopupManager.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace spincup {
namespace {

constexpr auto TEST_SCREEN = SpincupModel::SPINCUP_TEST_SCREEN;

class TestScreenTest : public BoardsTest {
protected:
    TestScreenTest() : BoardsTest({.settings = {{"testMode", "true"}}}) { app.click("testButton"); }

    // The label is checked before the click, so a button that has changed places is reported by
    // its label and not just by a wrong popup.
    void press(const QString& place, const QString& label)
    {
        EXPECT_EQ(app.stage.text("testButton" + place), label);
        app.click("testButton" + place);
    }

    bool shows(const QString& text) { return app.stage.texts().join('\n').contains(text); }
};

TEST_F(TestScreenTest, EveryPopupButtonOpensItsPopup)
{
    struct Case {
        const char* place;
        const char* label;
        const char* text;
    };
    // The buttons 2_3, 2_8 and 4_1 are not in this table because more than a popup's text is
    // checked for them; they have tests of their own below.
    constexpr Case cases[] = {
        {"1_1", "ChangeNick", "Change nickname"},
        {"1_2", "InstallRef", "ref:null"},
        {"1_3", "buyPowerUp1", "Auto Spin"},
        {"1_4", "buyPowerUp2", "Turbo"},
        {"1_5", "buyPowerUp3", "Nuclear"},
        {"1_6", "buyPowerUp4", "Hold"},
        {"1_7", "buyPowerUp5", "Nudge"},
        {"1_8", "powerNotNow", "Tutorial"},
        {"2_1", "msgSettledTourney", "Tourney settled!"},
        {"2_2", "msgMarketing", "Find more games"},
        {"2_4", "msgWelcome", "Welcome"},
        {"2_5", "msgLbWin", "10,000"},
        {"2_6", "msgSpBonus", "50,000"},
        {"2_7", "msgInfo", "Did you know?"},
        {"3_1", "betTooBig1", "Cancel"},
        {"3_2", "betTooBig2", "Spin Failed!"},
        {"3_3", "tEndNoPrize", "Tournament has ended!"},
        {"3_4", "tEndTPrize", "Tournament has ended!"},
        {"3_5", "tEndClosed", "Tournament has ended!"},
        {"3_6", "tEndfull", "Tournament is Full!"},
        {"3_7", "tEndSoon", "Tourney is ending..."},
        {"3_8", "gameOver", "Game Over!"},
        {"3_9", "exit", "Leave Game?"},
        {"3_10", "exitOffer", "Try it!"},
        {"4_2", "tRegister", "Tourney Buy-in"},
        {"4_3", "welcomeNoPrize", "Let's Play!"},
        {"4_4", "welcomeTPrize", "So far, so good!"},
        {"4_5", "notEnough1", "Darn-it!"},
        {"4_6", "notEnough2", "Darn-it!"},
        {"4_7", "defaultError", "SupportCode: TEST"},
        {"4_8", "defaultFault", "The connection to the servers was lost."},
        {"4_9", "sessionError", "Your session has expired."},
    };
    for (const Case& each : cases) {
        press(each.place, each.label);
        app.finishZoom();
        EXPECT_TRUE(shows(each.text)) << each.label << " shows " << toText(app.stage.texts()).toStdString();
        app.closePopups();
        ASSERT_EQ(app.page(), TEST_SCREEN) << each.label;
    }
}

TEST_F(TestScreenTest, TheOfferStaysInTheListAndTheUpgradeStopsTheClient)
{
    press("2_8", "msgSpecialOffer");
    EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::QRB_SPECIAL_OFFER_POPUP));
    app.closePopups();
    EXPECT_EQ(mainModel().playerMessages()->length(), 1);

    press("2_3", "msgUpgrade");
    EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::UPGRADE_NEEDED_POPUP));
}

TEST_F(TestScreenTest, MessageButtonsDoNothingBeforeTheFirstListOfMessages)
{
    mainModel().setPlayerMessages(nullptr);
    press("2_7", "msgInfo");
    press("2_8", "msgSpecialOffer");
    EXPECT_FALSE(KVNPopupManager::isActive());
}

TEST_F(TestScreenTest, TheRebuyNoticeShowsThoughNoMachineWasEverPlaced)
{
    const auto showsCredits = [&] { return shows("100"); };
    // The search matches any text that contains "100", so it has to fail beforehand for the later
    // hit to mean anything.
    ASSERT_FALSE(showsCredits());
    press("4_1", "AutoRebuy");
    EXPECT_TRUE(app.advanceUntil(showsCredits, 1s));
}

TEST_F(TestScreenTest, TheShortcutsLeadToTheLoginAndToTheCashiersRecovery)
{
    app.mainPM().tourneyLoginScreenPM.setBusyFlag(true);
    press("5_1", "Login Screen");
    EXPECT_TRUE(app.stage.isShown("loginButton"));

    visit(TEST_SCREEN);
    // The click goes through the stage, with the advance as a separate step, so that the restore
    // can be seen in progress before the cashier page is expected.
    app.stage.click("testButton5_2");
    EXPECT_TRUE(app.mainPM().tourneyCashierScreenPM.restoreInProgress());
    app.advance();
    EXPECT_EQ(app.page(), SpincupModel::SPINCUP_CASHIER_SCREEN);
}

/// A data folder as the application lays it out, with links that lead out of the private storage.
class StorageTest : public TestScreenTest {
protected:
    StorageTest()
    {
        for (const char* name :
             {"client/a.rkm", "client/cache/b.txt", "client/cache/c.rkm", "client/preferences.store",
              "client/stores/QRBLogin.store", "practice/kept.rkm"}) {
            root.mkpath(QFileInfo(name).path());
            EXPECT_TRUE(QFile(root.filePath(name)).open(QIODevice::WriteOnly));
        }
        // Both links point into the practice folder beside the data folder. A deletion that
        // followed either of them would take kept.rkm with it.
        QFile::link(root.filePath("practice"), root.filePath("client/folder-link"));
        QFile::link(root.filePath("practice/kept.rkm"), root.filePath("client/link.rkm"));
        Folders::getInstance().setDataFolder(root.filePath("client"));
    }

    QString entries() const
    {
        QStringList names;
        // Without the FollowSymlinks flag a link is listed but not entered, so the practice files
        // appear once, under their own path. The names are sorted because the iterator promises no
        // order.
        for (QDirIterator entry(root.path(), QDir::AllEntries | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             entry.hasNext();)
            names.append(root.relativeFilePath(entry.next()));
        names.sort();
        return names.join(' ');
    }

    // Must be declared before root, which is initialised from its path. The folder and its
    // contents are removed when the test ends.
    QTemporaryDir folder;
    QDir root{folder.path()};
};

TEST_F(StorageTest, DeletingFollowsNoLinkAndSparesStoresPurchasesAndThePracticeServer)
{
    // These paths sort after the other entries under client, so an expected tree can be written as
    // those entries followed by this string.
    const QString spared = "client/preferences.store client/stores client/stores/QRBLogin.store "
                           "practice practice/kept.rkm";
    const QString everything = entries();
    press("5_4", "Load Generic");
    EXPECT_EQ(entries(), everything);
    EXPECT_TRUE(log.contains("  File:b.txt filesize:0"));

    press("5_5", "Delete rkms");
    // Gone are a.rkm, cache/c.rkm and link.rkm, the last one only as a link: its target in
    // practice is still listed.
    EXPECT_EQ(entries(), "client client/cache client/cache/b.txt client/folder-link " + spared);
    press("5_3", "Delete app files");
    EXPECT_EQ(entries(), "client " + spared);
}

TEST_F(StorageTest, WithoutADataFolderNothingIsWalked)
{
    // QDir takes an empty path for the current directory, so a walk that began here would go
    // through whatever folder the tests run in.
    Folders::getInstance().setDataFolder({});
    press("5_4", "Load Generic");
    EXPECT_FALSE(log.contains("Dir : "));
}

} // namespace
} // namespace spincup
