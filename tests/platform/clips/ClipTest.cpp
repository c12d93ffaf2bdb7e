/*
 * Builds small movies in memory and checks how their clips run, draw and answer the pointer, and
 * how their pictures are made on other threads. ClipTest wraps a root symbol and a few ready-made
 * ones in a movie, and the tests then step the clock by frames. ShownClipTest hangs such a root in
 * a real window, reads pixels back and sends pointer events. The PictureTest cases use no clip;
 * they follow pictures across real threads with promises.
 */
#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"
#include "support/ScopedTest.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>

#include <atomic>
#include <future>
#include <thread>

namespace spincup {
namespace {

using enum FrameScript::Action;
using testing::ElementsAre;

// The box is 20 units for 40 pixels, two to a unit, with the origin in its middle. A square placed
// at (50, 50) so covers 40 to 60 both ways, and the pixel and pointer tests count on those edges.
PictureSymbol square(const QColor& color)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    QBuffer png;
    image.save(&png, "PNG");
    return {{-10, -10, 20, 20}, png.data()};
}

/// Whether `condition` comes to hold within five seconds, while events are handled.
bool eventually(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(5s);
    while (!condition()) {
        if (patience.hasExpired())
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::vector<Keyframe> at(double x, double y)
{
    return {{.pose = {x, y}}};
}

QStringList namesIn(const Clip& clip)
{
    QStringList names;
    for (const DisplayObject* child : clip.displayList())
        names.append(child->name());
    return names;
}

class ClipTest : public ScopedTest {
protected:
    /// "red" and "blue" are squares of 20 around the origin, and "button" is a clip with a red one.
    Owned<Clip> play(ClipSymbol root, std::map<QString, Symbol> symbols = {})
    {
        // insert() leaves a key that is already in the map alone, so a symbol that a test passes
        // under one of these names wins over the one given here.
        symbols.insert({{"root", std::move(root)},
                        {"red", square(Qt::red)},
                        {"blue", square(Qt::blue)},
                        {"button", ClipSymbol{.placements = {{.symbol = "red"}}}}});
        return Movie::create({.root = "root", .symbols = std::move(symbols)})->createRoot();
    }

    void record(Clip& clip, const QString& event)
    {
        clip.addEventListener(event, &clip, [this, event] { events.append(event); });
    }

    QStringList events;
};

TEST_F(ClipTest, FramesWrapAndCarryLabels)
{
    const auto clip = play({.frameCount = 4, .labels = {{"logo", 1}, {"win", 3}}});
    // Three steps from frame 1 lead to frame 4. The current label is the last one reached, "win"
    // from frame 3, while frame 4 itself carries none. One more step wraps to 1.
    clock.advanceFrames(3);
    EXPECT_EQ(clip->currentLabel(), "win");
    EXPECT_EQ(clip->currentFrameLabel(), "");
    clock.advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 1);

    // An unknown label changes nothing, so the clip plays on, whereas a number past the end is
    // brought back to the last frame and does stop it.
    clip->gotoAndStop("missing");
    EXPECT_TRUE(clip->isPlaying());
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clock.nextDue()) << "a still clip asks for no frames";
}

TEST_F(ClipTest, AuthoredChildrenAreNewInEachSpanAndKeepTheirDepthBelowAddedOnes)
{
    // Depth follows the order of the placements, not the time of arrival: "back" enters at frame 2
    // and still goes below "middle". The child added by code stays on top, even of "front", which
    // arrives after it.
    const auto clip =
        play({.frameCount = 3,
              .placements = {{.name = "back", .symbol = "button", .firstFrame = 2, .lastFrame = 2},
                             {.name = "middle", .symbol = "red"},
                             {.name = "front", .symbol = "red", .firstFrame = 2}}});
    clip->addChild(makeOwned<Clip>())->setObjectName("added");
    clip->gotoAndStop(2);
    EXPECT_THAT(namesIn(*clip), ElementsAre("back", "middle", "front", "added"));

    // Frame 3 lies outside the span of "back", so the hidden child goes, and the return to frame 2
    // makes a new, visible one.
    clip->child("back")->setVisible(false);
    clip->gotoAndStop(3);
    EXPECT_THAT(namesIn(*clip), ElementsAre("middle", "front", "added"));
    clip->gotoAndStop(2);
    EXPECT_TRUE(clip->child("back")->visible());
}

TEST_F(ClipTest, TweensMoveTheirChildAndLeaveWhatCodeHasMoved)
{
    const auto clip =
        play({.frameCount = 5,
              .placements = {
                  {.name = "moving", .symbol = "button", .keys = {{1, {.x = 0}}, {5, {.x = 40, .alpha = 0}}}},
                  {.name = "still", .symbol = "button"}}});
    clip->child("still")->setY(27);
    // Frame 2 is a quarter of the way from key 1 to key 5, so x is 40 / 4 = 10 and the opacity 1 -
    // 1 / 4 = 0.75. The y set by code must outlast the same step.
    clock.advanceFrames(1);
    EXPECT_EQ(clip->child("moving")->x(), 10);
    EXPECT_EQ(clip->child("moving")->opacity(), 0.75);
    EXPECT_EQ(clip->child("still")->y(), 27);
}

TEST_F(ClipTest, AScriptsStopBeatsGoToAndPlayAndDoesNotHoldAPlayFromItsFrame)
{
    const auto clip = play({.frameCount = 4, .scripts = {{3, STOP}, {3, SEND, "done"}}});
    record(*clip, "done");
    // A second registration with the same event and context must add no second call; the single
    // "done" at the end depends on it.
    record(*clip, "done");
    clip->gotoAndPlay(3);
    clock.advanceFrames(2);
    EXPECT_EQ(clip->currentFrame(), 3);

    // The clip already stands on frame 3, so its scripts do not run again: the play holds, and no
    // second "done" is recorded.
    clip->gotoAndPlay(3);
    clock.advanceFrames(1);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(ClipTest, EventsGoUpToAnAncestorButNotFromADroppedChild)
{
    const ClipSymbol splash{.frameCount = 2, .scripts = {{2, SEND, "splash", 1}}};
    const auto clip =
        play({.frameCount = 2, .placements = {{.symbol = "splash", .lastFrame = 1}}, .scripts = {{1, STOP}}},
             {{"splash", splash}});
    record(*clip, "splash");
    // Two steps take the child to its frame 2, where it sends, and back to 1. Frame 2 of the root
    // ends the child's span; were it still running, four more steps would send twice more.
    clock.advanceFrames(2);
    clip->gotoAndStop(2);
    clock.advanceFrames(4);
    EXPECT_THAT(events, ElementsAre("splash"));
}

TEST_F(ClipTest, SurvivesScriptsInACircleAndAListenerThatDeletesIt)
{
    EXPECT_TRUE(play({.frameCount = 2,
                      .scripts = {{.frame = 1, .action = GO_TO_AND_STOP, .targetFrame = 2},
                                  {.frame = 2, .action = GO_TO_AND_STOP, .targetFrame = 1}}}));

    // release() gives up ownership because the listener deletes the clip, and an owner would
    // delete it again. The STOP comes after the SEND, so the script run has to cope with a clip
    // that is already gone.
    const QPointer<Clip> clip = play({.frameCount = 2, .scripts = {{2, SEND, "end"}, {2, STOP}}}).release();
    clip->addEventListener("end", clip, [&] { delete clip; });
    clock.advanceFrames(1);
    EXPECT_FALSE(clip);
}

TEST_F(ClipTest, AClassSeesItsChildrenInItsConstructorAndAMissingOneIsLogged)
{
    struct Machine : Clip {
        using Clip::Clip;
        // This initializer runs as soon as the base constructor ends, so the children must exist
        // by then. The dotted path goes through "panel", which must therefore be made although its
        // class is unknown.
        Clip* button = child("panel.spin");
    };
    ClassRegistry::getInstance().add<Machine>("test.Machine");
    const auto clip =
        play({.className = "test.Machine", .placements = {{.name = "panel", .symbol = "panel"}}},
             {{"panel",
               ClipSymbol{.className = "test.Gone", .placements = {{.name = "spin", .symbol = "button"}}}}});
    EXPECT_TRUE(dynamic_cast<Machine&>(*clip).button);
    EXPECT_TRUE(log.contains("Class not found: test.Gone"));
}

TEST_F(ClipTest, ABlurSmearsOnlyVertically)
{
    const auto blurred = verticallyBlurred(play({.placements = {{.symbol = "red"}}}), 40);
    QImage image;
    std::thread([&] { image = blurred->picture().image(); }).join(); // as the pool makes it ahead
    // Blurring over 40 adds 20 above and 20 below the height of 20, giving 60, and leaves the
    // width alone. In the middle a span of 40 holds the whole square, so alpha is about half of
    // 255; at the top edge the span barely touches it.
    EXPECT_EQ(blurred->bounds(), QRectF(-10, -30, 20, 60));
    EXPECT_NEAR(image.pixelColor(0, image.height() / 2).alpha(), 127, 8);
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 20);
}

class ShownClipTest : public ClipTest {
protected:
    void show(ClipSymbol symbol, std::map<QString, Symbol> symbols = {})
    {
        root = play(std::move(symbol), std::move(symbols));
        root->setParentItem(window.contentItem());
        window.resize(200, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The pointer is parked in the far corner so that the first move onto a child counts as
        // entering it.
        QTest::mouseMove(&window, {199, 199});
    }

    void listen(Clip& clip)
    {
        clip.setMouseEnabled(true);
        for (const auto& [signal, name] : {std::pair{&Clip::pointerEntered, "over"},
                                           {&Clip::pointerLeft, "out"},
                                           {&Clip::pointerPressed, "down"},
                                           {&Clip::pointerReleased, "up"},
                                           {&Clip::clicked, "click"}})
            QObject::connect(&clip, signal, [this, event = name] { events.append(event); });
    }

    void showButton()
    {
        show({.placements = {{.name = "button", .symbol = "button", .keys = at(50, 50)}}});
        listen(*root->child("button"));
    }

    /// Once the pictures that a frame begins are made, and shown in the next.
    QColor colorAt(int x, int y)
    {
        // The first grab starts the making, the pool is waited out, and posted events are
        // delivered by hand since no event loop runs here. Without this the second grab could
        // still show the background.
        window.grabWindow();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        return shownAt(x, y);
    }
    QColor shownAt(int x, int y) { return window.grabWindow().pixelColor(x, y); }

    // Members are destroyed in reverse order, so root goes while the window it hangs in still
    // exists.
    QQuickWindow window;
    Owned<Clip> root;
};

TEST_F(ShownClipTest, DrawsStretchedTurnedAndMaskedChildren)
{
    // The red square is stretched to 80 by 20 and then turned, so it covers 40 to 60 across and 10
    // to 90 down; turned first, it would reach (70, 50) as well. The mask keeps the left half of
    // the blue one, 140 to 150.
    show({.placements = {{.symbol = "red", .keys = {{.pose = {50, 50, 4, 1, 90}}}},
                         {.name = "masked", .symbol = "masked", .keys = at(150, 50)}}},
         {{"masked", ClipSymbol{.placements = {{.symbol = "blue"}}, .mask = QRectF(-10, -10, 10, 20)}}});
    EXPECT_EQ(colorAt(50, 85), Qt::red);
    EXPECT_EQ(colorAt(70, 50), Qt::white);
    EXPECT_EQ(colorAt(145, 50), Qt::blue);
    EXPECT_EQ(colorAt(155, 50), Qt::white);

    // Hiding a parent keeps its children from being drawn but leaves their own visible() as it
    // was.
    root->setVisible(false);
    EXPECT_EQ(colorAt(145, 50), Qt::white);
    EXPECT_TRUE(root->child("masked")->visible());
    root->setVisible(true);
    root->child("masked")->setMask(QRectF(0, -10, 10, 20));
    EXPECT_EQ(colorAt(145, 50), Qt::white);
    EXPECT_EQ(colorAt(155, 50), Qt::blue);
}

TEST_F(ShownClipTest, FineDetailComesBackWhenTheMovieGrowsWithItsWindow)
{
    QImage hairline(40, 40, QImage::Format_RGB32);
    hairline.fill(Qt::white);
    for (int x = 0; x < hairline.width(); ++x)
        hairline.setPixelColor(x, 20, Qt::black);
    QBuffer png;
    hairline.save(&png, "PNG");
    show({.placements = {{.symbol = "hairline"}}}, {{"hairline", PictureSymbol{{0, 0, 20, 20}, png.data()}}});
    // One window pixel covers image rows 20 and 21, black and white, which average to 127. At
    // twice the scale each row gets a pixel of its own.
    EXPECT_NEAR(colorAt(10, 10).red(), 127, 2);

    root->setScale(2);
    window.resize(400, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(colorAt(20, 20), Qt::black);
    EXPECT_EQ(colorAt(20, 21), Qt::white);
}

TEST_F(ShownClipTest, APictureThatIsSlowToMakeHoldsNoFrameBackAndIsShownOnceMade)
{
    show({});
    for (const bool shownWhenMade : {false, true}) {
        SCOPED_TRACE(shownWhenMade ? "shown when made" : "waited for briefly");
        std::promise<void> release;
        const Picture slow(
            [drawn = release.get_future().share()] {
                drawn.wait_for(2s); // a frame that waits for it would wait this long
                QImage red(20, 20, QImage::Format_RGB32);
                red.fill(Qt::red);
                return red;
            },
            {20, 20});
        auto* bitmap = root->addChild(makeOwned<Bitmap>(slow, QPointF(40, 40)));
        bitmap->setShownWhenMade(shownWhenMade);
        QElapsedTimer frame;
        frame.start();
        EXPECT_EQ(shownAt(50, 50), Qt::white);
        EXPECT_LT(frame.elapsed(), 1000);

        release.set_value();
        EXPECT_TRUE(eventually([&] { return shownAt(50, 50) == QColor(Qt::red); }));
        bitmap->setVisible(false);
    }
}

TEST(PictureTest, TheLastCopyLetGoOfIsFreedOnAnotherThread)
{
    /// Held by what the picture is made with, which is freed with its pixels.
    struct Witness {
        explicit Witness(std::promise<std::thread::id>& freedOn) : freedOn(freedOn) {}
        // set_value() throws when called twice, so the witness is held by a shared pointer: copies
        // of the function share it, and it is destroyed once.
        ~Witness() { freedOn.set_value(std::this_thread::get_id()); }

        std::promise<std::thread::id>& freedOn;
    };
    std::promise<std::thread::id> freeing;
    std::future<std::thread::id> freedOn = freeing.get_future();
    Picture picture([witness = std::make_shared<Witness>(freeing)] { return QImage(); }, {20, 20});
    Picture copy = picture;
    copy.letGo();
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(freedOn.wait_for(100ms), std::future_status::timeout) << "while another copy holds it";

    picture.letGo();
    ASSERT_EQ(freedOn.wait_for(5s), std::future_status::ready);
    EXPECT_NE(freedOn.get(), std::this_thread::get_id());
}

TEST(PictureTest, APreparationDroppedBeforeItBeganCanBeginAgain)
{
    // Pictures that hold every thread of the pool that pictures are made on, so that the next one waits in
    // line.
    const int threads = QThreadPool::globalInstance()->maxThreadCount();
    std::atomic<int> begun = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::vector<Picture> busy;
    for (int thread = 0; thread < threads; ++thread) {
        busy.emplace_back(
            [&begun, released] {
                ++begun;
                released.wait();
                return QImage();
            },
            QSizeF(1, 1));
        busy.back().prepare();
    }
    // Ends when the count has stood still for 100 ms, taken as the sign that pictures have filled
    // their share of the pool.
    for (int seen = -1; seen != begun.load(); std::this_thread::sleep_for(100ms))
        seen = begun.load();
    ASSERT_GT(begun.load(), 0);
    EXPECT_LT(begun.load(), threads) << "some of the pool is left to the event loop's own painting";
    const Picture waiting([] { return QImage(4, 4, QImage::Format_ARGB32_Premultiplied); }, {4, 4});
    waiting.prepare();
    // This also drops the busy pictures that had not begun, at least one if the count is below the
    // number of threads. Waiting for them below has to begin them again.
    Picture::dropPreparations();
    release.set_value();
    for (const Picture& picture : busy)
        EXPECT_TRUE(picture.isMadeBy(std::chrono::steady_clock::now() + 5s));

    EXPECT_FALSE(waiting.isMade());
    EXPECT_TRUE(waiting.isMadeBy(std::chrono::steady_clock::now() + 5s));
}

TEST(PictureTest, AScopeEndsOnlyOnceThePicturesBegunInItAreMade)
{
    // What a picture paints with, such as the application's fonts, ends after the scope.
    std::atomic<bool> begun = false;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    const Picture slow(
        [&begun, released] {
            begun = true;
            released.wait();
            return QImage(2, 2, QImage::Format_ARGB32_Premultiplied);
        },
        {2, 2});
    std::thread releaser;
    {
        const ProcessScope scope(std::make_unique<SteppedScheduler>());
        slow.prepare();
        ASSERT_TRUE(eventually([&] { return begun.load(); }));
        // The end of the scope is going to hold this thread, so another one must release the
        // picture, late enough for the wait to be a real one.
        releaser = std::thread([&release] {
            std::this_thread::sleep_for(100ms);
            release.set_value();
        });
    }
    EXPECT_TRUE(slow.isMade());
    releaser.join();
}

TEST_F(ShownClipTest, AClickIsAPressAndAReleaseOverTheContent)
{
    showButton();
    QTest::mouseMove(&window, {45, 45});
    QTest::mouseClick(&window, Qt::LeftButton, {}, {45, 45});
    QTest::mousePress(&window, Qt::LeftButton, {}, {45, 45});
    // The content ends at 60, so this drag leaves it with the mouse button down, and the release
    // out there gives neither "up" nor "click".
    QTest::mouseMove(&window, {90, 90});
    QTest::mouseRelease(&window, Qt::LeftButton, {}, {90, 90});
    EXPECT_THAT(events, ElementsAre("over", "down", "up", "click", "down", "out"));
}

TEST_F(ShownClipTest, ATouchBringsOverBeforeItsPressAndLeavesAfterwards)
{
    showButton();
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    QTest::touchEvent(&window, finger.get()).press(0, {50, 50});
    QTest::touchEvent(&window, finger.get()).release(0, {50, 50});
    window.grabWindow();
    EXPECT_THAT(events, ElementsAre("over", "down", "up", "click", "out"));
}

TEST_F(ShownClipTest, OnlyASolidClipOrADeafParentKeepsThePointerAway)
{
    // The second button lies above the first but is not solid, so it lets the pointer through; the
    // overlay above both is solid and stops it.
    show({.placements = {{.name = "button", .symbol = "button", .keys = at(50, 50)},
                         {.symbol = "button", .keys = at(50, 50)},
                         {.name = "overlay", .symbol = "overlay", .keys = at(50, 50)}}},
         {{"overlay", ClipSymbol{.placements = {{.symbol = "blue"}}, .solid = true}}});
    listen(*root->child("button"));
    // The count is a running total, so a 1 that stays 1 means that the last click did not arrive.
    const auto clicks = [&] {
        QTest::mouseClick(&window, Qt::LeftButton, {}, {50, 50});
        return events.count("click");
    };
    QTest::mouseMove(&window, {50, 50});
    EXPECT_EQ(clicks(), 0);
    EXPECT_THAT(events, ElementsAre());
    root->child("overlay")->setVisible(false);
    EXPECT_EQ(clicks(), 1);
    root->setMouseChildren(false);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ShownClipTest, AParentFollowsThePointerOverItsButtons)
{
    showButton();
    root->setMouseEnabled(true);
    QTest::mouseMove(&window, {45, 45});
    QTest::mouseMove(&window, {52, 48});
    // The position is in the root's own coordinates; measured from the button, the same point
    // would be (2, -2).
    EXPECT_EQ(root->pointerPosition(), QPointF(52, 48));
}

} // namespace
} // namespace spincup
