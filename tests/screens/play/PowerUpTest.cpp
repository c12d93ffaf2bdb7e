/*
 * Buys power-ups from the strip on the play screen and checks their tooltips, their effect on the
 * reels and the score, and how long they last. The fixture enters a three-reel tourney, so each
 * test starts with a machine ready to spin. Effects on a spin are judged by the stops and winnings
 * in `app.seatOnServer()`, purchases by the number of `tourneyBuyPowerUp` requests. The last part
 * runs one test over many ways of tapping BUY, to show that a burst of taps buys once at most.
 */
#include "PlayTest.h"

namespace spincup {
namespace {

// Holds what the tests share: a player already in the tourney, short questions about the tooltip,
// the active power-ups and the machine, and two helpers that spin until the server's result suits
// the test.
class PowerUpTest : public PlayTest {
protected:
    PowerUpTest() { app.enter(Practice::THREE_REELS); }

    bool isTipShown() { return app.stage.isShown("powerUpTip"); }
    bool isActive(int id) const { return tourneyServer().powerUps().isActive(id); }
    OptionalText machineProperty(const char* name) const { return app.machine().getProperty(name); }

    // The condition is checked before the first spin, so nothing is spun if it already holds, and
    // again after each spin. It may be called several times for one result and must allow for
    // that. Forty spins are the limit. The assertion at the end leaves this helper but not the
    // test that called it.
    void spinUntil(const std::function<bool()>& condition)
    {
        for (int spins = 0; spins < 40 && !condition(); ++spins)
            app.spin();
        ASSERT_TRUE(condition());
    }

    /// Only a spin that has won nothing can be nudged, or have its reels held.
    void spinToALoss()
    {
        // Asks the server's record of the last spin and not the screen. A result that already fits
        // is kept, so a caller that needs a new one has to spin first.
        spinUntil([&] {
            const practice::LastSpin last = app.seatOnServer().last;
            return last.mayNudge && last.mayHold;
        });
    }
};

TEST_F(PowerUpTest, ATooltipTogglesAndClosesByItself)
{
    // The strip shows a power-up's state by the picture it uses, so the file name tells whether an
    // item is normal, lit or greyed out.
    const auto picture = [&](const char* item) { return app.stage.property(item, "imageSource"); };
    app.click("Turbo");
    EXPECT_EQ(app.stage.texts("powerUpTip/amount").last(), "15");
    app.click("Turbo");
    EXPECT_FALSE(isTipShown());
    app.click("Turbo");
    app.click("Hold");
    // Opening Hold's tooltip has to replace Turbo's, not add a second one beside it.
    EXPECT_EQ(app.stage.findAll("powerUpTip").size(), 1);
    // The tooltip lasts 8 s: it is still there after 7999 ms and gone 1 ms later.
    app.advance(7999ms);
    EXPECT_TRUE(isTipShown());
    app.advance(1ms);
    EXPECT_FALSE(isTipShown());

    // A pressed item stays highlighted until the strip is next brought up to date.
    EXPECT_EQ(picture("Turbo"), "ui/powerups/turbo_hover.png");
    EXPECT_EQ(picture("Hold"), "ui/powerups/hold_hover.png");
    EXPECT_EQ(picture("Nudge"), "ui/powerups/nudge_normal.png");
    app.buyPowerUp("Auto Spin");
    EXPECT_EQ(picture("Hold"), "ui/powerups/hold_normal.png");
}

TEST_F(PowerUpTest, AHeldTooltipStaysUntilTheScreenIsLeft)
{
    app.click("Turbo");
    // A click on the tooltip itself holds it. The minute that follows is far beyond the 8 s after
    // which it would otherwise close.
    app.click("powerUpTip/bg");
    app.advance(1min);
    EXPECT_TRUE(isTipShown());
    app.navigateTo(DETAILS);
    EXPECT_FALSE(isTipShown());
}

/// The strip's first and last power-ups stand near the window's edges once it is upright.
TEST_F(PowerUpTest, ATooltipPointsAtItsPowerUpFromInsideTheWindowWhateverItsShape)
{
    const QSize shapes[] = {{720, 1280}, {800, 1000}, {1024, 720}, {1280, 800}, {2400, 1080}};
    for (const char* name : {"Auto Spin", "Win*3", "Win*7"}) {
        app.click(name);
        // The window changes shape while the tooltip stays open, so it has to be placed anew each
        // time and not just when it opens.
        for (const QSize shape : shapes) {
            SCOPED_TRACE(testing::Message() << name << " at " << shape.width() << "x" << shape.height());
            app.stage.resize(shape);
            app.stage.settle();
            const QQuickItem* tip = app.stage.find("powerUpTip");
            const QQuickItem* notch = app.stage.find("powerUpTip/notch");
            const QQuickItem* powerUp = app.stage.find(name);
            // These are looked up again for every shape, and an item that is not found is null.
            // The check has to come before the rectangles are taken.
            ASSERT_TRUE(tip && notch && powerUp);
            // The three items have different parents, so their rectangles can be compared only in
            // scene coordinates.
            const QRectF tipRect = tip->mapRectToScene(tip->boundingRect());
            const QRectF notchRect = notch->mapRectToScene(notch->boundingRect());
            const QRectF item = powerUp->mapRectToScene(powerUp->boundingRect());
            EXPECT_TRUE(QRectF({}, shape).contains(tipRect)) << "lies inside the window";
            EXPECT_NEAR(notchRect.center().x(), item.center().x(), 1) << "points at its power-up";
            // The tip of the notch lies within the height of the power-up, so the two overlap
            // instead of leaving a gap.
            EXPECT_TRUE(item.top() < notchRect.top() && notchRect.top() < item.bottom())
                << "from just below it";
        }
        // A second click on the same power-up closes the tooltip, so the next name starts without
        // one.
        app.click(name);
    }
}

TEST_F(PowerUpTest, OnePurchaseAtATime)
{
    // Keeps the first purchase unanswered for a second, the time in which the others must be
    // barred.
    app.server.setLatency(1s);
    app.buyPowerUp("Turbo");
    EXPECT_EQ(app.stage.property("Hold", "imageSource"), "ui/powerups/hold_transparent.png");
    app.buyPowerUp("Hold");
    EXPECT_FALSE(isTipShown());
    app.advance(1s);
    // One request in all: the attempt to buy Hold was neither sent nor kept for later.
    EXPECT_EQ(asked("tourneyBuyPowerUp"), 1);
    EXPECT_EQ(app.stage.property("Hold", "imageSource"), "ui/powerups/hold_normal.png");

    app.click("Turbo");
    EXPECT_EQ(app.stage.text("warnText"), "Power up purchased!");
    EXPECT_FALSE(app.stage.isShown("buyLabel"));
}

TEST_F(PowerUpTest, AutoSpinTurboAndHoldLastAcrossVisits)
{
    const AmountVO before = cash();
    for (const char* name : {"Turbo", "Hold", "Auto Spin"})
        app.buyPowerUp(name);
    EXPECT_EQ(before - cash(), AmountVO(9000));
    app.advance(10s);
    // Nobody presses spin in this test, so these requests come from Auto Spin alone.
    EXPECT_GT(asked("tourneySpin"), 1);

    app.closePopups();
    // Changes nothing in the seat. It serves just to leave the machine and come back, after which
    // the power-ups must be set on it anew.
    app.returnWith([](practice::Seat&) {});
    EXPECT_EQ(machineProperty(SlotProperty::TURBO_SPIN), "true");
    EXPECT_EQ(machineProperty(SlotProperty::HOLD_BUTTONS), "true");
    const qsizetype spins = asked("tourneySpin");
    // Auto Spin does not start at once on return: its first spin comes between 2.9 s and 3.9 s
    // after it.
    app.advance(2900ms);
    EXPECT_EQ(asked("tourneySpin"), spins);
    app.advance(1s);
    EXPECT_GT(asked("tourneySpin"), spins);
}

TEST_F(PowerUpTest, AHeldReelStandsStill)
{
    app.buyPowerUp("Hold");
    spinToALoss();
    // The stops run from left to right, so index 1 is the centre reel held below.
    const auto before = app.seatOnServer().last.stops;
    app.clickInMachine("toppanel.holdCenter");
    app.pressSpin();
    const auto after = app.seatOnServer().last.stops;
    EXPECT_EQ(after[1], before[1]);
    // Some other reel must have moved. Without this check a spin that never took place would pass
    // as a held reel.
    EXPECT_NE(after, before);
}

TEST_F(PowerUpTest, ANudgeMovesOneReelAndIsOnOfferAgain)
{
    app.buyPowerUp("Nudge");
    EXPECT_EQ(app.popup(), "Tourney Power-Up") << "there is nothing to nudge yet";
    app.closePopups();

    for (const auto& [name, id] :
         {std::pair("Nudge", PowerUpIds::NUDGE), std::pair("Nudge Up", PowerUpIds::NUDGEUP)}) {
        SCOPED_TRACE(name);
        // `spinToALoss` is content with a result that already fits, so this spin makes sure that
        // the second round does not work on what the first one left.
        app.spin();
        spinToALoss();
        const auto before = app.seatOnServer().last.stops;
        app.buyPowerUp(name);
        EXPECT_TRUE(isActive(id));
        app.clickInMachine("toppanel.nudgeLeft");
        // The nudge moves the reel like a short spin, and the power-up's state is checked after
        // that has ended.
        app.finishSpin();
        const auto after = app.seatOnServer().last.stops;
        EXPECT_NE(after[0], before[0]);
        EXPECT_EQ(after[1], before[1]);
        // Used up by one nudge, so that it can be bought again.
        EXPECT_FALSE(isActive(id));
    }
}

TEST_F(PowerUpTest, AMultiplierLastsUntilTheNextWin)
{
    for (const auto& [name, id] :
         {std::pair("Win*3", PowerUpIds::MULTISMALL), std::pair("Win*7", PowerUpIds::MULTIBIG)}) {
        SCOPED_TRACE(name);
        app.buyPowerUp(name);
        const AmountVO before = app.status().winnings();
        // `id = id` makes an ordinary copy, since before C++20 a lambda cannot capture a
        // structured binding.
        spinUntil([&, id = id] {
            const bool hasWon = app.status().winnings() > before;
            // Checked on each call, before the first spin as well as after each one: the
            // multiplier has to be active for as long as nothing has been won, and off with the
            // first win.
            EXPECT_EQ(isActive(id), !hasWon);
            return hasWon;
        });
        EXPECT_EQ(app.pModel().winbox().amount(), app.seatOnServer().winnings);
    }
}

TEST_F(PowerUpTest, NuclearSpendsAllCreditsInOneRequest)
{
    app.buyPowerUp("Nuclear");
    app.await("the last spin", [&] { return !isActive(PowerUpIds::NUCLEAR); });
    // The whole batch is one request, however many spins the machine then replays from its answer.
    EXPECT_EQ(asked("tourneySpin"), 1);
    EXPECT_EQ(app.machine().getCredits(), AmountVO());
    EXPECT_EQ(app.pModel().winbox().amount(), app.seatOnServer().winnings);
}

/// The player leaves a Nuclear replay for the details screen, which offers a play-on once the credits are
/// low, and buys it while the replay goes on: the balances that the replay shows after the play-on's credits
/// are older than them.
TEST_F(PowerUpTest, APlayOnBoughtDuringANuclearReplayEndsWithTheServersCredits)
{
    app.buyPowerUp("Nuclear");
    // A tenth of the starting credits. By then the replay has run for a while but still has spins
    // left to show.
    const double low = app.pModel().startAmount().cents / 10;
    app.await("low credits", [&] { return app.status().balance().cents < low; });
    ASSERT_TRUE(tourneyServer().isReplayingNuclearBatch());
    app.navigateTo(DETAILS);
    ASSERT_EQ(app.popup(), "Tourney Buy-in");
    app.answer("OK");
    app.await("the play-on", [&] { return app.status().regCount() == 2; });
    // Checked again after the purchase: if the replay had ended by now, no older balance could
    // follow the new credits, and the test would show nothing.
    ASSERT_TRUE(tourneyServer().isReplayingNuclearBatch());
    app.await("the replay's end", [] { return !tourneyServer().isReplayingNuclearBatch(); });
    // The client may correct its figure a little after the replay's end, so it is given 5 s.
    app.advance(5s);
    EXPECT_EQ(app.status().balance(), app.seatOnServer().balance);
}

/// How a player taps on a power-up's BUY, and how many purchases come of it.
struct BuyTaps {
    const char* name;
    const char* powerUp;
    QSize window;
    /// 60 ms apart, so that every second one is the second of a double-click.
    int taps;
    /// None: on the very turn on which the tooltip opens.
    std::optional<Milliseconds> afterOpening;
    // The fields from here on have defaults, so that a plain case can stop before them. The cases
    // fill the fields by position: to expect 0 purchases a case must also state `false` for this
    // one.
    bool isSpinOut = false;
    int purchases = 1;
    /// Where on BUY, as a share of its width and height: the foot of BUY lies below the tooltip's picture.
    QPointF at{0.5, 0.5};
    bool isByTouch = false;
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const BuyTaps& taps, std::ostream* out)
{
    *out << taps.name;
}

class BuyTapTest : public PowerUpTest, public testing::WithParamInterface<BuyTaps> {};

TEST_P(BuyTapTest, ATapOnAShownBuyBuysOnceAndATapAfterTheTooltipHasClosedBuysNothing)
{
    const BuyTaps& taps = GetParam();
    app.stage.resize(taps.window);
    app.advance();
    // With a second of latency the spin is still unanswered when the taps come, so the purchase
    // has to get along with a request already out.
    if (taps.isSpinOut) {
        app.server.setLatency(1s);
        app.pressSpin();
        ASSERT_TRUE(tourneyServer().spinInProgress());
    }
    app.stage.click(QString("hlPowerUp/") + taps.powerUp);
    const QQuickItem* buy = app.stage.find("buyLabel");
    ASSERT_NE(buy, nullptr);
    const QRectF box = buy->boundingRect();
    // Worked out once, while the tooltip is open, and kept as a point in the scene. Later taps
    // land on the same spot even if the tooltip has closed, and then meet whatever lies there. An
    // `at` of {0.5, 0.97} is the middle of the bottom edge.
    const QPoint onBuy = buy->mapToScene({box.width() * taps.at.x(), box.height() * taps.at.y()}).toPoint();
    if (taps.afterOpening)
        app.advance(*taps.afterOpening);

    taps.isByTouch ? app.stage.tapAt(onBuy) : app.stage.clickAt(onBuy);
    // The first tap has been made above, so the count starts at 1: four taps mean three rounds
    // here.
    for (int tap = 1; tap < taps.taps; ++tap) {
        app.advance(60ms);
        taps.isByTouch ? app.stage.tapAt(onBuy) : app.stage.clickSoonAfter(onBuy, 60ms);
    }
    // Longer than the second of latency, so a second purchase that had been held back would have
    // been sent by now.
    app.advance(2s);
    // The application is new for each case, so the count needs no earlier value to compare with.
    EXPECT_EQ(asked("tourneyBuyPowerUp"), taps.purchases);
    EXPECT_FALSE(isTipShown());
}

constexpr QSize WIDE{1280, 800};
constexpr QSize UPRIGHT{720, 1280};

// The cases cross both window shapes with mouse and touch. Two of them stand on either side of the
// 8 s limit: at 7999 ms the first tap still buys, at 8 s all four find the tooltip closed. The
// lambda turns the names into test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    , BuyTapTest,
    testing::Values(
        BuyTaps{"One", "Auto Spin", WIDE, 1, 500ms}, BuyTaps{"Two", "Win*7", WIDE, 2, 500ms},
        BuyTaps{"Four", "Nuclear", WIDE, 4, 500ms}, BuyTaps{"FourAsItOpens", "Turbo", WIDE, 4, std::nullopt},
        BuyTaps{"TwoWhileASpinIsOut", "Hold", WIDE, 2, 500ms, true},
        BuyTaps{"OneUpright", "Auto Spin", UPRIGHT, 1, 500ms},
        BuyTaps{"TwoUpright", "Win*7", UPRIGHT, 2, 500ms},
        BuyTaps{"FourUpright", "Nuclear", UPRIGHT, 4, 500ms},
        BuyTaps{"FourAsItOpensUpright", "Turbo", UPRIGHT, 4, std::nullopt},
        BuyTaps{"TwoWhileASpinIsOutUpright", "Hold", UPRIGHT, 2, 500ms, true},
        BuyTaps{"FourJustBeforeItClosesItself", "Auto Spin", WIDE, 4, 7999ms},
        BuyTaps{"FourOnceItHasClosedItself", "Auto Spin", WIDE, 4, 8s, false, 0},
        BuyTaps{"OneOnTheFoot", "Hold", WIDE, 1, 500ms, false, 1, {0.5, 0.97}},
        BuyTaps{"FourOnTheFootUpright", "Win*7", UPRIGHT, 4, 500ms, false, 1, {0.98, 0.97}},
        BuyTaps{"TwoOnTheTopCorner", "Win*3", WIDE, 2, 500ms, false, 1, {0.02, 0.03}},
        BuyTaps{"OneByTouch", "Auto Spin", WIDE, 1, 500ms, false, 1, {0.5, 0.5}, true},
        BuyTaps{"FourByTouchAsItOpens", "Turbo", WIDE, 4, std::nullopt, false, 1, {0.5, 0.5}, true},
        BuyTaps{"FourByTouchUpright", "Nuclear", UPRIGHT, 4, 500ms, false, 1, {0.5, 0.5}, true},
        BuyTaps{"TwoByTouchOnTheFootWhileASpinIsOut", "Hold", WIDE, 2, 500ms, true, 1, {0.5, 0.97}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace spincup
