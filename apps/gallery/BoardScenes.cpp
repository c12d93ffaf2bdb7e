/*
 * Pictures the results, leaderboards, achievements, tutorial and side pages. Each scene starts an
 * application of its own, logs in, brings about the state it needs by navigation, clicks and steps
 * of the clock, and hands grabs of the stage to the gallery. The entries at the end add the scenes
 * to the gallery's map before `main` starts.
 */
#include "Gallery.h"
#include "support/application/Career.h"
#include "support/application/RunningApplication.h"

namespace spincup {
namespace {

void drawResults(Gallery& gallery)
{
    RunningApplication app;
    app.logIn("Lucky Sevens");
    app.navigateTo(SpincupModel::SPINCUP_RESULTS_SCREEN);
    gallery.save("boards/results-none", app.stage.grab());

    app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    // The first element spells out std::pair and so gives the list its type; the braced ones after
    // it become pairs of int and double.
    for (const auto& [definition, cutOffs] : {std::pair(1, 1.3), {5, 0.4}, {9, 1.9}, {10, 9.0}, {3, 1.02}})
        enterTourney(app, definition, cutOffs);
    app.advance(61min);
    // These two are entered after the 61 minutes, so in the pictures they are that much younger
    // than the five above.
    for (const int definition : {17, 22})
        enterTourney(app, definition, 0.5);
    app.closePopups();
    app.navigateTo(SpincupModel::SPINCUP_RESULTS_SCREEN);
    gallery.saveInEveryShape(app.stage, "boards/results");

    // The third button of that name, so the results must list at least three.
    app.stage.click(app.stage.findAll("detailsButton").at(2));
    app.advance();
    gallery.saveInEveryShape(app.stage, "boards/top-100");
    app.click("buttonRight");
    gallery.save("boards/top-100-page-2", app.stage.grab());
}

void drawLeaderboards(Gallery& gallery)
{
    RunningApplication app;
    app.advance(5 * 24h);
    app.logIn("Lucky Sevens");
    grantTrophies(app, TrophyType::GOLD, 9);
    app.navigateTo(SpincupModel::SPINCUP_LEADERBOARD_LOBBY_SCREEN);
    gallery.saveInEveryShape(app.stage, "boards/leaderboards");
    app.click("detailsButton");
    gallery.saveInEveryShape(app.stage, "boards/ranks");
    app.click("Previous");
    app.click("buttonRight");
    gallery.save("boards/ranks-previous", app.stage.grab());
}

void drawAchievements(Gallery& gallery)
{
    RunningApplication app;
    app.logIn("Lucky Sevens");
    app.navigateTo(SpincupModel::SPINCUP_ACHIEVEMENTS_SCREEN);
    gallery.save("boards/achievements-none", app.stage.grab());
    grantTrophies(app, TrophyType::GOLD, 7);
    grantTrophies(app, TrophyType::SILVER, 25);
    grantTrophies(app, TrophyType::BRONZE, 463);
    // The trophies are granted while the page is already open. One stats interval has to pass
    // before the filled page is pictured.
    app.advance(SpincupMainPM::DEFAULT_STATS_UPDATE_INTERVAL_SECS);
    gallery.saveInEveryShape(app.stage, "boards/achievements");
}

void drawTutorial(Gallery& gallery)
{
    RunningApplication app;
    app.logIn();
    app.navigateTo(SpincupModel::SPINCUP_HELP_SCREEN);
    // If the button does not turn up, the failure is noted and the scene goes on.
    gallery.expect(app.advanceUntil([&] { return app.stage.isShown("seeTutorialButton"); }),
                   "the intro's end");
    gallery.saveInEveryShape(app.stage, "boards/tutorial");
    for (int page = 1; page <= 13; ++page) {
        // The tutorial button opens page 1, and the right button leads on to the other twelve.
        app.click(page == 1 ? "seeTutorialButton" : "rightButton");
        app.advance(1s);
        // Two digits with a leading zero keep the files in page order: page 3 is saved as
        // tutorial-page-03.
        gallery.save(QString("boards/tutorial-page-%1").arg(page, 2, 10, QChar('0')), app.stage.grab());
    }
}

void drawSidePages(Gallery& gallery)
{
    RunningApplication app({.settings = {{"testMode", "true"}}});
    app.logIn();
    app.navigateTo(SpincupModel::SPINCUP_HARROWFIN_SCREEN);
    gallery.expect(app.advanceUntil([&] { return app.stage.isShown("playnowbutton"); }), "the news");
    gallery.saveInEveryShape(app.stage, "boards/news");
    app.navigateTo(SpincupModel::SPINCUP_TEST_SCREEN);
    gallery.save("boards/test-screen", app.stage.grab());
}

const Gallery::Entry results("boards-results", drawResults);
const Gallery::Entry leaderboards("boards-leaderboards", drawLeaderboards);
const Gallery::Entry achievements("boards-achievements", drawAchievements);
const Gallery::Entry tutorial("boards-tutorial", drawTutorial);
const Gallery::Entry sidePages("boards-side-pages", drawSidePages);

} // namespace
} // namespace spincup
