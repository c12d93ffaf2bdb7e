/*
 * Plays tourneys as a player would, against a practice server that the tests can also edit, and
 * checks what becomes of the machine, the bonus game, the tabs and the popups when the player
 * leaves, returns or is refused. `app.advance` moves the clock by exact amounts, so polling can be
 * checked to the millisecond. The tests compare what the screen shows, what the client's model
 * holds and what `app.seatOnServer()` says, while `asked` counts the requests sent so far. Since
 * those counts run on, a test takes one beforehand and compares the difference.
 */
#include "PlayTest.h"
#include "platform/clips/Graphics.h"
#include "practice/contest/Entries.h"
#include "practice/players/SocialNetwork.h"
#include "screens/play/game/SpincupRankNameRenderer.h"
#include "support/EveryTurn.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

using PlayScreenTest = PlayTest;

// The requests behind the Score tab and the Top List tab. The polling tests count them to tell
// which tab is asking.
constexpr auto WINBOX_TASK = "tourneyGetWinboxData";
constexpr auto RANKS_TASK = "tourneyGetDetails";

TEST_F(PlayScreenTest, AMovieWaitsBehindTheDetailsAndStartsOnce)
{
    // The player has already had one machine, so the null `slotGUI` further down also shows that
    // it went away and that opening another tourney's details put none in its place.
    app.enter(Practice::TWO_MINUTES);
    app.navigateTo(LOBBY);
    app.openDetails(app.listed(Practice::FIVE_REELS));
    app.advance(5min);
    EXPECT_EQ(tourneyServer().slotGUI(), nullptr);

    app.buyIn();
    app.closePopups();
    // The address is kept to tell the same machine from an equal new one: a second start on the
    // way back from the details would give another object.
    const SlotRootBase* machine = &app.machine();
    app.navigateTo(DETAILS);
    app.navigateTo(PLAY);
    EXPECT_EQ(&app.machine(), machine);
    EXPECT_EQ(machine->getCredits(), app.pModel().startAmount());
}

/// The pictures that `item` shows, or would show if nothing hid it.
std::vector<const Bitmap*> bitmapsShownBy(const DisplayObject& item)
{
    // Collected depth first. A hidden item ends the walk for its whole subtree, and a child that
    // is no `DisplayObject` is passed over together with whatever lies below it. The pointers are
    // borrowed, so the list must not be used once the machine is gone.
    std::vector<const Bitmap*> shown;
    if (!item.visible())
        return shown;
    if (const auto* bitmap = qobject_cast<const Bitmap*>(&item))
        shown.push_back(bitmap);
    for (const QQuickItem* child : item.childItems()) {
        if (const auto* inner = qobject_cast<const DisplayObject*>(child))
            std::ranges::copy(bitmapsShownBy(*inner), std::back_inserter(shown));
    }
    return shown;
}

TEST_F(PlayScreenTest, AMachineIsDrawnWhileTheWelcomeHidesItAndOneLeftBeforeThatEndsCleanly)
{
    app.openDetails(app.listed(Practice::FIVE_REELS));
    app.buyIn();
    // The machine exists before the welcome is answered, which is the state this test needs:
    // built, but covered by the popup.
    app.await("the machine", [] { return tourneyServer().slotGUI() != nullptr; });
    ASSERT_EQ(app.popup(), "Let's Play!");
    const auto bitmaps = bitmapsShownBy(app.machine());
    // `all_of` is true for an empty list, so without this check a machine that shows nothing would
    // pass.
    ASSERT_GT(bitmaps.size(), 10U);
    app.stage.settle(); // the popup's own frame comes first
    EXPECT_TRUE(waitUntil([&] {
        // A picture counts once it is made at the detail in which its own bitmap shows it, not at
        // just any size.
        return std::ranges::all_of(
            bitmaps, [](const Bitmap* bitmap) { return bitmap->picture().isMade(detailShownIn(*bitmap)); });
    }));
    app.closePopups();

    app.navigateTo(LOBBY);
    app.openDetails(app.listed(Practice::THREE_REELS));
    app.buyIn();
    app.await("the machine", [] { return tourneyServer().slotGUI() != nullptr; });
    app.navigateTo(LOBBY); // before any frame is drawn
    // Gives work that was still under way for the abandoned machine the time to finish, so that a
    // late step touching it would show up here.
    app.advance(1s);
    EXPECT_EQ(tourneyServer().slotGUI(), nullptr);
}

TEST_F(PlayScreenTest, APlayPageOnItsWayOutTakesNoTap)
{
    app.enter(Practice::FIVE_REELS);
    app.closePopups();
    const Screen& play = app.screen(PLAY);
    setViewBuildSlice(0ms); // the cashier, never shown before, takes many turns
    // Declared before `taps`, whose callback holds a reference to it, so that it outlives the
    // callback.
    int tapsWhileLeaving = 0;
    const EveryTurn taps([&](int) {
        // Once the view stack has moved on to another page there is nothing left to tap on, and
        // the turn is not counted.
        if (app.container().viewstack().selectedChild() != &play)
            return false;
        EXPECT_EQ(tourneyServer().slotGUI(), nullptr) << "the machine is down at once";
        ++tapsWhileLeaving;
        app.stage.click("hlPowerUp/Turbo");
        // Index 0 is the tab selected so far. A tap that got through would open the tooltip or
        // change this index.
        app.stage.click("Top List");
        EXPECT_EQ(tourneyModel().powerUpTip(), nullptr);
        EXPECT_EQ(app.pModel().selectedTabStatsBox(), 0);
        return true;
    });
    app.click("cashButton");

    // The checks above run inside the callback. Without this count the test would pass even if the
    // page had gone before a single tap.
    EXPECT_GT(tapsWhileLeaving, 2);
    EXPECT_EQ(app.page(), SpincupModel::SPINCUP_CASHIER_SCREEN);
    EXPECT_EQ(app.container().viewstack().selectedChild(), &app.screen(SpincupModel::SPINCUP_CASHIER_SCREEN));
}

TEST_F(PlayScreenTest, AMovieThatCannotBeLoadedLeavesTheScreenUsable)
{
    int failures = 0;
    // A missing file, a relative path that climbs out of its folder and an absolute path must all
    // end in the same message, with a screen that can still be left.
    for (const char* name : {"missing.rkm", "../rkm/../../slots/rkm/peakora.rkm", "/etc/passwd"}) {
        SCOPED_TRACE(name);
        app.openDetails(
            altered(Practice::THREE_REELS, [&](auto& definition) { definition.slotDef.moduleUrl = name; }));
        // The altered tourney is a new object made by the test, so its player status is set by
        // hand here and not by a buy-in on the server.
        app.tourney().updatePlayerStatus(7, 1, AmountVO());
        app.click("regButton");
        // The log keeps the errors of earlier rounds. Comparing with `failures` makes each round
        // wait for its own: the second needs a count of 2.
        app.await("the failure", [&] { return log.count("ERROR could not load") > failures; });
        ++failures;
        EXPECT_THAT(app.stage.texts("machine"), Contains("This machine could not be loaded."));
        app.buyPowerUp("Turbo");
        // The count covers all rounds so far, so 0 means that no round sent a purchase for a
        // machine that is not there.
        EXPECT_EQ(asked("tourneyBuyPowerUp"), 0);
        app.navigateTo(LOBBY);
    }
}

TEST_F(PlayScreenTest, ABonusGameGoesOnAfterLeavingAndReturning)
{
    app.enter(Practice::FIVE_REELS);
    app.spinUntilBonusGame();
    app.pick();
    // Taken while the tourney is still active, because the details must be opened for this same
    // instance after leaving.
    const TourneyPtr tourney = tourneyServer().activeTourney();
    app.click("homeButton");
    app.openDetails(tourney);
    app.click("regButton");
    app.await("the machine", [] { return tourneyServer().slotGUI() != nullptr; });
    app.closePopups();

    // One of the three picks was made before leaving, so the machine must take the game up with 2
    // left and not start it afresh.
    EXPECT_EQ(app.bonusGame()->picksLeft(), 2);
    app.pick();
    app.pick();
    app.await("the reels", [&] { return app.isAtRest(); });
    app.closePopups();
    EXPECT_EQ(app.pModel().winbox().amount(), app.seatOnServer().winnings);
    // Counted after the game's end: a further spin reaching the server shows that the finished
    // game no longer holds the machine up.
    const qsizetype spins = asked("tourneySpin");
    app.spin();
    EXPECT_GT(asked("tourneySpin"), spins);
}

/// A server may add each pick's win to the score at once. The machine counts the picks up at the game's end,
/// also when it has taken the game up again, and a list of the statuses that comes first leaves them to it.
TEST_F(PlayScreenTest, AListOfStatusesDuringABonusGameLeavesItsPicksToTheCountUp)
{
    // Run once in the game as it was won and once in the game taken up again, since the machine
    // gets to the two by different ways.
    const auto expectScoreKeptAfterAPick = [this] {
        const AmountVO shown = app.pModel().winbox().amount();
        app.pick();
        app.advance(1s);
        // Plays the server that adds a pick's win at once. `entry` is a copy, so the change counts
        // only after `save`. The amount must not be zero, or the score would stay equal whether or
        // not the list had overwritten it.
        app.server.backend().transact([](practice::World& world) {
            practice::Entry entry = practice::Entry::find(world, tourneyServer().tourneyPlayerID()).value();
            entry.seat.winnings.add(AmountVO(100));
            entry.save(world);
        });
        tourneyServer().tourneys().requestMyTourneyList();
        app.advance(1s);
        // The game must still be open here. After the last pick the count-up would change the
        // score rightly, and the comparison would mean nothing.
        ASSERT_TRUE(app.canPick());
        EXPECT_EQ(app.pModel().winbox().amount(), shown);
    };
    app.enter(Practice::FIVE_REELS);
    app.spinUntilBonusGame();
    expectScoreKeptAfterAPick();
    const TourneyPtr tourney = tourneyServer().activeTourney();
    app.click("homeButton");
    app.openDetails(tourney);
    app.click("regButton");
    app.awaitMachine();
    expectScoreKeptAfterAPick();
}

/// Won during Auto Spin and left in its intro, before its first pick: the game is taken up on return, and
/// Auto Spin waits for it.
TEST_F(PlayScreenTest, ABonusGameLeftBeforeItsFirstPickIsPlayedOnReturn)
{
    app.enter(Practice::BIG_TOP);
    // Puts a part-filled bonus bar, with stakes to match its count of 4, into the seat on the
    // server and lets the machine come back to it.
    app.returnWith([](practice::Seat& seat) {
        seat.bonusBarCount = 4;
        seat.bonusBarStakes = AmountVO(4 * 2000);
    });
    app.buyPowerUp("Auto Spin");
    app.await(
        "a bonus game",
        [&] {
            // The condition is checked again and again while Auto Spin plays, so popups that come
            // up between spins are closed here.
            app.closePopups();
            return app.bonusGame()->visible();
        },
        10min);
    // Read after the winning spin and before the first pick, so it holds that spin's own win but
    // nothing of the game. The last check relies on this when it adds the game's total.
    const AmountVO winningsBefore = app.seatOnServer().winnings;
    app.click("homeButton");
    app.click("playTourneyButton");
    app.click("tn/My Tourneys");
    app.click("Big Top Show/detailsButton");
    app.click("regButton");
    app.awaitMachine();

    const qsizetype spins = asked("tourneySpin");
    app.advance(5s); // past the Auto Spin that the machine is given again
    EXPECT_EQ(asked("tourneySpin"), spins);
    for (int pick = 0; pick < 3; ++pick)
        app.pick();
    app.advance(1s);
    // A copy of the round, taken before Auto Spin sends its next spin, so that later changes to
    // the seat cannot reach it.
    const std::optional<practice::BonusRound> game = app.seatOnServer().bonus;
    ASSERT_TRUE(game);
    EXPECT_THAT(game->picks, testing::ElementsAre(3, 2, 1));
    // Auto Spin goes on once the total has been counted up.
    app.await("the next spin", [&] { return asked("tourneySpin") > spins; });
    EXPECT_EQ(app.pModel().winbox().amount(), winningsBefore + game->total());
}

TEST_F(PlayScreenTest, ReachingTheCutOffIsCelebratedOnce)
{
    app.enter(Practice::THREE_REELS);
    // The status already holds the full score while the count-up is still on its way. The popup
    // must follow the figure counted up, not the status: one below the cut-off brings nothing, the
    // cut-off itself is enough.
    app.status().setWinnings(cutOff());
    tourneyServer().countUpProgress(cutOff() - AmountVO(1));
    EXPECT_EQ(app.popup(), "");
    tourneyServer().countUpProgress(cutOff());
    tourneyServer().spinDone(nullptr);
    EXPECT_EQ(app.popup(), "Congratulations!");
    app.answer("OK");
    // The score still stands at the cut-off after OK, and yet the popup does not come back.
    EXPECT_EQ(app.popup(), "");
    EXPECT_THAT(app.stage.texts("scoreBarBox"), Contains("1st place"));
}

TEST_F(PlayScreenTest, ARefusedSpinIsExplained)
{
    app.enter(Practice::THREE_REELS);
    const struct {
        SpinFailureCode code;
        int regCount;
        const char* popup;
    } cases[] = {{SpinFailureCode::TOO_LARGE_BET, 1, "Spin Failed!"},
                 {SpinFailureCode::NOT_ENOUGH_CREDITS, 1, "Tourney Buy-in"},
                 {SpinFailureCode::NOT_ENOUGH_CREDITS, 5, "Game Over!"},
                 {SpinFailureCode::UNKNOWN_FAILURE, 1, ""}};
    // The failures are handed to the client directly, without a spin. For missing credits the
    // number of buy-ins decides: after 1 another is offered, after 5 the game is over. An unknown
    // failure shows no popup.
    for (const auto& each : cases) {
        app.status().setRegCount(each.regCount);
        tourneyServer().spinFailure(each.code);
        EXPECT_EQ(app.popup(), each.popup);
        app.closePopups();
    }
}

TEST_F(PlayScreenTest, AnAutomaticPlayOnNeedsNoPopup)
{
    app.openDetails(app.listed(Practice::THREE_REELS));
    app.buyIn("Auto Rebuy  ");
    app.closePopups();
    // Empties the seat on the server, so that the next spin has no credits to play with and needs
    // the automatic buy-in.
    app.returnWith([](practice::Seat& seat) { seat.balance = AmountVO(); });
    app.advance(1s);
    app.pressSpin();
    EXPECT_EQ(app.popup(), "");
    app.finishZoom();
    EXPECT_THAT(app.stage.texts(), Contains("Auto Rebuy"));
    EXPECT_EQ(app.machine().getCredits(), app.pModel().startAmount());
}

TEST_F(PlayScreenTest, TheScoreTabAsksAnIntervalAfterEachAnswer)
{
    app.enter(Practice::TWO_MINUTES);
    // Counts just the questions asked within the window, whatever was asked before it.
    const auto askedWithin = [&](Milliseconds time) {
        const qsizetype before = asked(WINBOX_TASK);
        app.advance(time);
        return asked(WINBOX_TASK) - before;
    };
    app.server.setLatency(1500ms);
    EXPECT_EQ(askedWithin(10s), 1);
    // The two windows end at 10 s + 11.499 s = 21.499 s, and the next question goes out at 21.5 s,
    // which is 10 s, the 1.5 s of latency and 10 s again. An interval counted from the question
    // and not from the answer would end inside this window.
    EXPECT_EQ(askedWithin(11499ms), 0);
    app.server.setLatency(5s);
    EXPECT_EQ(askedWithin(1ms), 1);
    EXPECT_EQ(askedWithin(4500ms), 2) << "an unanswered question is repeated";

    app.server.setLatency(0s);
    // Brings the clock to the tourney's end. From then on the tab has nothing more to ask for.
    advanceUntilLeft(0s);
    EXPECT_EQ(askedWithin(1min), 0);
}

TEST_F(PlayScreenTest, OnlyTheTabOnShowIsPolled)
{
    app.enter(Practice::FIVE_REELS);
    const qsizetype ranksAsked = asked(RANKS_TASK);
    app.advance(3min);
    EXPECT_EQ(asked(RANKS_TASK), ranksAsked);

    app.click("Top List");
    const qsizetype winboxAsked = asked(WINBOX_TASK);
    app.advance(90s);
    // `ranksAsked` dates from before the click, so the 2 includes a question sent by the click
    // itself.
    EXPECT_EQ(asked(RANKS_TASK), ranksAsked + 2);
    EXPECT_EQ(asked(WINBOX_TASK), winboxAsked);
    EXPECT_THAT(app.stage.texts("Top100List"), Contains("#1"));
}

/// In an upright window the popups' buttons lie over the tabs: a tap on one leaves the pointer resting on a
/// tab that the player has not pointed at.
TEST_F(PlayScreenTest, OnlyTheChosenTabLooksChosenWhenAPopupClosesOverTheTabs)
{
    const auto lookChosen = [&] {
        // The highlight is read from the items as they are drawn, so the stage has to catch up
        // with the last tap or resize first. A tab without a background counts as not lit.
        app.stage.settle();
        QStringList chosen;
        for (const char* tab : {"Score", "Top List"}) {
            const auto* skin = app.stage.property(tab, "background").value<QQuickItem*>();
            if (skin && skin->property("highlighted").toBool())
                chosen << tab;
        }
        return chosen;
    };
    app.stage.resize({720, 1280});
    app.openDetails(app.listed(Practice::FIVE_REELS));
    app.buyIn();
    app.await("the machine", [] { return tourneyServer().slotGUI() != nullptr; });
    app.answer("OK");
    EXPECT_THAT(lookChosen(), testing::ElementsAre("Score"));

    app.click("Top List");
    // Leaves the play screen and comes back, which brings the welcome and its OK over the tabs a
    // second time.
    app.navigateTo(DETAILS);
    app.click("regButton");
    app.answer("OK");
    EXPECT_THAT(lookChosen(), testing::ElementsAre("Top List")) << "the tab chosen last is kept";

    app.stage.hover("Score");
    EXPECT_THAT(lookChosen(), testing::ElementsAre("Score", "Top List")) << "a tab pointed at is lit";
}

TEST_F(PlayScreenTest, ALateProfileDoesNotLandInAReusedRow)
{
    const auto entry = [](const char* id, const char* name) {
        return QVariant::fromValue(std::make_shared<SpincupRankV21VO>(id, name, AmountVO(123'456)));
    };
    app.navigateTo(SpincupModel::SPINCUP_LOGIN_SCREEN);
    app.click("fbLoginButton");
    app.server.backend().transact(
        [](practice::World& world) { practice::issueAccessToken(world, "another device"); });
    constexpr auto socialId = "100000000000002";
    // Two rows ask for the same profile, and one of them is given another player before the answer
    // comes. `kept` is the control.
    SpincupRankNameRenderer reused;
    SpincupRankNameRenderer kept;
    reused.setData(entry(socialId, "Social"));
    kept.setData(entry(socialId, "Social"));
    reused.setData(entry("200000000000103", "Local"));
    // Taken right after the reuse, so a picture from the late profile would differ from it.
    const QVariant picture = reused.avatar();
    app.advance(1s);

    // Proves that the profile did arrive. Without it the unchanged `reused` row would show
    // nothing.
    EXPECT_NE(kept.profileName(), "Social");
    EXPECT_EQ(reused.profileName(), "Local");
    EXPECT_EQ(reused.avatar(), picture);
    // The amount is given in cents: 123456 is 1,234.56, and the row shows it without the cents.
    EXPECT_EQ(reused.winnings(), "1,234");
}

} // namespace
} // namespace spincup
