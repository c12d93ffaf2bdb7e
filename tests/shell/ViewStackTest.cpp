/*
 * Records the signals of screens as short texts and compares the list, which pins down the order
 * in which a view stack hides, shows and completes them. The first fixture has a stack and four
 * screens of its own; the second runs the application, with views built so slowly that a page
 * takes many turns. A selection is only a request, so a test advances time or calls
 * commitProperties before it looks at the outcome. The EveryTurn callbacks step in on the turns
 * between, to check or disturb a page that is half built.
 */
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreen.h"
#include "shell/navigation/CBViewStack.h"

#include "support/EveryTurn.h"
#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ViewStackTest : public ScopedTest {
protected:
    // Called by the tests rather than by the constructor, since one of them makes a selection
    // before there is any content.
    void giveContent()
    {
        std::vector<Screen*> content;
        for (Screen& screen : screens) {
            // The index is taken before the screen is added below, so it equals the screen's place
            // in the content: the first one records "show 0".
            const auto note = [this, index = content.size()](const char* what) {
                return [=, this] { events.append(concat(what, " ", index)); };
            };
            QObject::connect(&screen, &Screen::shown, note("show"));
            QObject::connect(&screen, &Screen::hidden, note("hide"));
            QObject::connect(&screen, &Screen::creationComplete, note("complete"));
            content.push_back(&screen);
        }
        stack.setContent(content);
    }

    // Makes all requests within one turn, then runs what is due without moving time on. It hands
    // over the events since the last call and leaves the list empty, so that an expectation sees
    // its own step only.
    QStringList eventsAfter(std::initializer_list<int> requests)
    {
        for (const int index : requests)
            stack.setSelectedIndex(index);
        clock.advance(0ms);
        return std::exchange(events, {});
    }

    // Declared first and so destroyed last: the slots connected in giveContent still have a list
    // to write to while the stack and the screens go.
    QStringList events;
    CBViewStack stack;
    std::array<Screen, 4> screens;
};

TEST_F(ViewStackTest, AScreenIsShownBeforeItsCreationCompletesAndCompletesOnce)
{
    giveContent();
    // Setting the content shows nothing by itself; screen 0 follows on the next turn, though
    // nobody asked for it.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 0", "complete 0"));
    EXPECT_THAT(eventsAfter({1}), ElementsAre("hide 0", "show 1", "complete 1"));
    // Screen 0 completed on its first show, so its return brings no second "complete".
    EXPECT_THAT(eventsAfter({0}), ElementsAre("hide 1", "show 0"));
    EXPECT_THAT(stack.childItems(), ElementsAre(&screens[0]));
}

TEST_F(ViewStackTest, OnlyTheLastRequestOfATurnCounts)
{
    // Index 3 is out of range while the stack is empty, yet it is remembered and decides which
    // screen comes first.
    EXPECT_THAT(eventsAfter({3}), IsEmpty()) << "it waits for the content";
    giveContent();
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 3", "complete 3"));
    // Screen 1 is neither shown nor hidden, as the request for 2 replaces it within the turn.
    EXPECT_THAT(eventsAfter({1, 2}), ElementsAre("hide 3", "show 2", "complete 2"));

    // Screen 2 is on show. Asking for it again, for none, or for index 4, one past the last,
    // changes nothing, and the request for 1 made just before is given up as well.
    for (const int last : {2, CBViewStack::NONE, 4}) {
        EXPECT_THAT(eventsAfter({1, last}), IsEmpty()) << last;
        EXPECT_EQ(stack.selectedIndex(), 2);
    }
}

TEST_F(ViewStackTest, AScreenMayAskForAnotherWhileItIsBeingShown)
{
    giveContent();
    // This request comes in the middle of the change to screen 0. That change is carried through,
    // "complete 0" included, before screen 0 is hidden again for screen 2.
    QObject::connect(&screens[0], &Screen::shown, [this] { stack.setSelectedChild(&screens[2]); });
    EXPECT_THAT(eventsAfter({}), ElementsAre("show 0", "complete 0", "hide 0", "show 2", "complete 2"));
}

/// The pages of the whole application, whose views are built one item a slice.
class ViewBuildTest : public ScopedTest {
protected:
    using enum SpincupModel::Page;

    ViewBuildTest()
    {
        // The login comes before the listeners are connected, so the events start out empty with
        // the main lobby already on show.
        app.logIn();
        setViewBuildSlice(0ms);
        for (Screen* screen : stack.content()) {
            const auto note = [this, screen, index = indexOf(screen)](const char* what) {
                return [=, this] {
                    events.append(concat(what, " ", index));
                    // Adds an entry of its own, so a test that compares the whole list also proves
                    // that each screen had its view when it signalled.
                    if (screen->view() == nullptr)
                        events.append("without a view");
                };
            };
            QObject::connect(screen, &Screen::shown, note("show"));
            QObject::connect(screen, &Screen::hidden, note("hide"));
            QObject::connect(screen, &Screen::creationComplete, note("complete"));
        }
    }

    int indexOf(const Screen* screen) const
    {
        return static_cast<int>(std::ranges::find(stack.content(), screen) - stack.content().begin());
    }

    // Matches what the slots record only as long as a page's number is the index of its screen in
    // the stack.
    static QString event(const char* what, SpincupModel::Page page) { return concat(what, " ", int(page)); }

    static void ask(SpincupModel::Page page) { tourneyModel().setTourneysUniverseCurrentPage(page); }

    RunningApplication app;
    CBViewStack& stack = app.container().viewstack();
    QStringList events;
};

TEST_F(ViewBuildTest, APageIsShownOnceItsViewIsCompleteAndTheOnePageBeforeItStaysUntilThen)
{
    Screen& lobby = app.screen(SPINCUP_MAIN_LOBBY_SCREEN);
    Screen& entering = app.screen(SPINCUP_PLAY_LOBBY_SCREEN);
    ASSERT_EQ(entering.view(), nullptr);
    int turnsBuilding = 0;
    // Runs until the page is shown. All through the build the old page stays the only child and
    // keeps its title, although the model already names the new page.
    const EveryTurn watch([&](int) {
        if (entering.isBuildingView()) {
            ++turnsBuilding;
            EXPECT_THAT(stack.childItems(), ElementsAre(&lobby));
            EXPECT_EQ(stack.selectedChild(), &lobby);
            EXPECT_EQ(app.page(), SPINCUP_PLAY_LOBBY_SCREEN);
            EXPECT_EQ(app.stage.text("screenNameText"), "Home");
            EXPECT_THAT(events, IsEmpty());
        }
        return !entering.isShown();
    });
    ask(SPINCUP_PLAY_LOBBY_SCREEN);
    app.advance();

    // The expectations in the callback count only if it met the view under construction; this
    // proves that it did so more than ten times.
    EXPECT_GT(turnsBuilding, 10) << "one item a slice";
    EXPECT_THAT(events, ElementsAre(event("hide", SPINCUP_MAIN_LOBBY_SCREEN),
                                    event("show", SPINCUP_PLAY_LOBBY_SCREEN),
                                    event("complete", SPINCUP_PLAY_LOBBY_SCREEN)));
    EXPECT_THAT(stack.childItems(), ElementsAre(&entering));
    EXPECT_EQ(entering.view()->size(), stack.size());
    EXPECT_TRUE(app.stage.isShown("tn"));
    EXPECT_EQ(app.stage.text("screenNameText"), "Tournaments");
}

TEST_F(ViewBuildTest, ALaterSelectionTakesThePlaceOfOneThatWaitsAndTheViewBegunIsKept)
{
    Screen& abandoned = app.screen(SPINCUP_PLAY_LOBBY_SCREEN);
    const EveryTurn another([&](int turn) {
        if (turn == 5) {
            EXPECT_TRUE(abandoned.isBuildingView());
            ask(SPINCUP_LEADERBOARD_LOBBY_SCREEN);
        }
        return turn < 5;
    });
    ask(SPINCUP_PLAY_LOBBY_SCREEN);
    app.advance();
    EXPECT_THAT(events, ElementsAre(event("hide", SPINCUP_MAIN_LOBBY_SCREEN),
                                    event("show", SPINCUP_LEADERBOARD_LOBBY_SCREEN),
                                    event("complete", SPINCUP_LEADERBOARD_LOBBY_SCREEN)));
    // The page has a view although it was never shown, and without a show its creation does not
    // count as complete.
    EXPECT_NE(abandoned.view(), nullptr);
    EXPECT_FALSE(abandoned.isCreationComplete());

    // Back to the page on show: nothing changes.
    events.clear();
    // The request on turn 3 names the page still on show. It withdraws the waiting one, so no
    // event follows, but the results page keeps the view it had begun.
    const EveryTurn back([&](int turn) {
        if (turn == 3)
            ask(SPINCUP_LEADERBOARD_LOBBY_SCREEN);
        return turn < 3;
    });
    ask(SPINCUP_RESULTS_SCREEN);
    app.advance();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(app.page(), SPINCUP_LEADERBOARD_LOBBY_SCREEN);
    EXPECT_NE(app.screen(SPINCUP_RESULTS_SCREEN).view(), nullptr);

    // The abandoned view is shown at once the next time.
    ask(SPINCUP_PLAY_LOBBY_SCREEN);
    // Commits by hand instead of advancing: with the view at hand, the whole change takes place
    // within this one call.
    stack.commitProperties();
    EXPECT_THAT(events, ElementsAre(event("hide", SPINCUP_LEADERBOARD_LOBBY_SCREEN),
                                    event("show", SPINCUP_PLAY_LOBBY_SCREEN),
                                    event("complete", SPINCUP_PLAY_LOBBY_SCREEN)));
}

TEST_F(ViewBuildTest, AListWhoseRowsChangeOnEveryTurnWhileItsPageIsBeingBuiltIsShownWithTheLastOnes)
{
    auto& lobby = app.screen<SpincupPlayLobbyScreen>(SPINCUP_PLAY_LOBBY_SCREEN);
    const EveryTurn tabs([&](int turn) {
        // Steps through the five tabs, turn 7 giving tab 2, so the rows keep changing under the
        // build.
        if (lobby.isBuildingView())
            lobby.selectTab(turn % 5);
        return !lobby.isShown();
    });
    ask(SPINCUP_PLAY_LOBBY_SCREEN);
    app.advance();
    ASSERT_TRUE(lobby.isShown());
    // Which tab came last depends on how many turns the build took, so a known one is chosen
    // before the checks.
    lobby.selectTab(0);
    app.advance();
    EXPECT_EQ(app.stage.property("tn", "selectedIndex"), 0);
    EXPECT_FALSE(app.stage.isShown("emptyList"));
}

/// What each painting that `root` shows has begun to paint.
void collectPaintings(QQuickItem& root, std::vector<std::pair<QPointer<CachedPainting>, Picture>>& paintings)
{
    // A painting may be deleted before the list is read, hence the QPointer. One that is hidden,
    // by itself or through a parent, is left out.
    if (auto* painting = qobject_cast<CachedPainting*>(&root); painting && painting->isVisible())
        paintings.emplace_back(painting, painting->picture());
    for (QQuickItem* child : root.childItems())
        collectPaintings(*child, paintings);
}

TEST_F(ViewBuildTest, EveryPaintingOfAPageIsBegunAsSoonAsItsViewIsBuiltAndShownByItsFirstFrame)
{
    Screen& entering = app.screen(SPINCUP_LEADERBOARD_LOBBY_SCREEN);
    std::vector<std::pair<QPointer<CachedPainting>, Picture>> begun;
    QObject::connect(&entering, &Screen::viewBuilt, [&] {
        scheduler().post(&entering, [&] { // the turn after the view's last slice
            // Outside a window no frame can have asked for a painting, so what is collected now
            // was begun without one.
            EXPECT_EQ(entering.window(), nullptr);
            collectPaintings(entering, begun);
        });
    });
    ask(SPINCUP_LEADERBOARD_LOBBY_SCREEN);
    app.advance();
    app.stage.settle();

    ASSERT_GT(begun.size(), 10U);
    for (const auto& [painting, picture] : begun) {
        // Paintings deleted since are passed over. For the others an unchanged picture means that
        // the first frame did not have to begin a new one.
        if (painting)
            EXPECT_EQ(painting->picture(), picture)
                << "begun by the frame: " << painting->metaObject()->className();
    }
}

TEST_F(ViewBuildTest, APageShownWhileTheViewsAreHeldHasItsWholeViewAsSoonAsTheyAreLetGo)
{
    // While views are held a page change does not wait for one, hence the extra entry after each
    // event of the new page. The main lobby has its view and adds none.
    stack.setViewsHeld(true);
    ask(SPINCUP_PLAY_LOBBY_SCREEN);
    app.advance();
    EXPECT_THAT(events, ElementsAre(event("hide", SPINCUP_MAIN_LOBBY_SCREEN),
                                    event("show", SPINCUP_PLAY_LOBBY_SCREEN), "without a view",
                                    event("complete", SPINCUP_PLAY_LOBBY_SCREEN), "without a view"));

    stack.setViewsHeld(false);
    const Screen& shown = app.screen(SPINCUP_PLAY_LOBBY_SCREEN);
    ASSERT_NE(shown.view(), nullptr) << "no page is seen half made";
    EXPECT_FALSE(shown.isBuildingView());
    EXPECT_EQ(shown.view()->size(), stack.size());
}

TEST_F(ViewBuildTest, TheApplicationMayEndWhileAViewIsHalfBuilt)
{
    ask(SPINCUP_PLAY_SCREEN);
    stack.commitProperties();
    // With this controller in place the build moves only when the loop below calls it, which
    // leaves the view unfinished after twenty slices.
    QQmlIncubationController byHand;
    qmlEngine().setIncubationController(&byHand);
    for (int slice = 0; slice < 20; ++slice)
        byHand.incubateFor(0);
    qmlEngine().setIncubationController(nullptr);
    // These checks only make sure of the starting point. What is tested is the teardown of the
    // fixture after them, with the view still being built.
    EXPECT_TRUE(app.screen(SPINCUP_PLAY_SCREEN).isBuildingView());
    EXPECT_EQ(app.page(), SPINCUP_PLAY_SCREEN);
    EXPECT_EQ(stack.selectedChild(), &app.screen(SPINCUP_MAIN_LOBBY_SCREEN));
}

} // namespace
} // namespace spincup
