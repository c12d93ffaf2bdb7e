/*
 * Checks the tutorial and news pages, whose content is a movie that is loaded after the page is
 * asked for. A test first waits until the movie exists, then steers it by its buttons and reads
 * its frame: the intro runs to frame 11, and the tutorial's thirteen pages are frames 12 to 24.
 * Opened links are collected in app.system.links and compared there.
 */
#include "BoardsTest.h"
#include "platform/audio/Sound.h"
#include "platform/clips/Graphics.h"
#include "platform/storage/Folders.h"
#include "popups/frame/KVNPopupManager.h"
#include "screens/boards/movies/MovieScreens.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

constexpr auto HELP = SpincupModel::SPINCUP_HELP_SCREEN;
constexpr auto NEWS = SpincupModel::SPINCUP_HARROWFIN_SCREEN;
constexpr auto HOME = SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN;
const QString PORTAL = "https://harrowfin.example/?kvn_type=application&kvn_id=QRB";

class MoviesTest : public BoardsTest {
protected:
    // Null until the movie has loaded, and after a failed load. frame() dereferences the result,
    // so a test has to wait for the movie first.
    Clip* movie(RunningApplication::Page page) { return app.screen<MovieScreen>(page).movie(); }
    int frame() { return movie(HELP)->currentFrame(); }

    [[nodiscard]] bool watchIntro()
    {
        visit(HELP);
        return waitUntil([&] { return movie(HELP); }) && app.advanceUntil([&] { return frame() == 11; });
    }
};

TEST_F(MoviesTest, TheTutorialPagesInARingAndCloses)
{
    ASSERT_TRUE(watchIntro());
    EXPECT_EQ(SoundChannel::playing().size(), 1);
    app.click("seeTutorialButton");

    QSet<QString> headlines;
    for (int page = 1; page <= 13; ++page) {
        // Page 1 is frame 12 and page 13 is frame 24. The wait of a second shows that a page holds
        // its frame, and the thirteenth click to the right goes round to frame 12.
        app.advance(1s);
        ASSERT_EQ(frame(), 11 + page);
        headlines.insert(movie(HELP)->child<TextField>("Headline")->text());
        app.click("rightButton");
    }
    EXPECT_EQ(headlines.size(), 13);
    EXPECT_EQ(frame(), 12);

    app.click("leftButton");
    app.click("harrowfinbutton");
    EXPECT_EQ(app.system.links, QStringList(PORTAL));
    app.click("leftButton");
    app.click("rightButton");
    app.click("closeButton");
    EXPECT_EQ(app.page(), HOME);
}

TEST_F(MoviesTest, TheTutorialKeepsItsPageUntilItHasOnceBeenCompleted)
{
    ASSERT_TRUE(watchIntro());
    app.click("seeTutorialButton");
    app.click("leftButton");
    visit(HELP);
    EXPECT_EQ(frame(), 24);
    app.click("closeButton");

    // watchIntro() succeeds only at frame 11, so it shows that closing has reset the tutorial; the
    // return before that led to frame 24.
    ASSERT_TRUE(watchIntro());
    app.stage.press("skipTutorialButton");
    app.advance();
    EXPECT_EQ(app.page(), HOME);
    app.stage.release();

    ASSERT_TRUE(watchIntro());
    app.click("seeTutorialButton");
    app.click("rightButton");
    EXPECT_EQ(frame(), 13);
    EXPECT_TRUE(watchIntro());
}

TEST_F(MoviesTest, TheNewsAreLoadedOnceAndBothButtonsOpenThePortal)
{
    app.click("hfButton");
    ASSERT_TRUE(waitUntil([&] { return movie(NEWS); }));
    const Clip* news = movie(NEWS);
    app.click("playnowbutton");

    app.navigateTo(HOME);
    EXPECT_FALSE(news->isVisible()) << "so that its ornaments rest";
    visit(NEWS);
    app.click("harrowfinbutton");
    EXPECT_EQ(movie(NEWS), news);
    EXPECT_EQ(app.system.links, QStringList({PORTAL, PORTAL}));
}

TEST_F(MoviesTest, AMovieIsSeenOnlyOnceItsBackdropIsMade)
{
    for (const auto page : {HELP, NEWS}) {
        visit(page);
        ASSERT_TRUE(waitUntil([&] { return movie(page) && movie(page)->opacity() == 1; }));
        const Clip& root = *movie(page);
        const QSizeF size = root.movie()->size();
        int backdrops = 0;
        for (const Picture& picture : root.movie()->rootArt(root.currentFrame())) {
            // A backdrop is a picture at least as large as the movie in both directions. Counting
            // exactly one keeps the test from passing without having checked a picture.
            if (picture.size().width() >= size.width() && picture.size().height() >= size.height()) {
                ++backdrops;
                EXPECT_TRUE(picture.isMade(detailShownIn(root)));
            }
        }
        EXPECT_EQ(backdrops, 1);
    }
}

TEST_F(MoviesTest, AMissingMovieLeavesThePageEmpty)
{
    const QTemporaryDir empty;
    Folders::getInstance().setApplicationFolder(empty.path());
    app.navigateTo(HELP);
    // Waiting for the log line matters, since a null movie alone could mean that loading has not
    // finished.
    ASSERT_TRUE(
        waitUntil([&] { return log.contains("Cannot load download/korvane/tourney/rkm/tutorial.rkm"); }));
    EXPECT_EQ(movie(HELP), nullptr);
    EXPECT_FALSE(KVNPopupManager::isActive());
}

} // namespace
} // namespace spincup
