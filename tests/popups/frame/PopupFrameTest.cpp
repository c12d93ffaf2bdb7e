/*
 * Drives popups on a test stage and checks when they open, what covers what, and how they close.
 * Question and Opener are small popups made for these tests; Question writes its closing and
 * acceptance into a list that the tests compare. The remaining cases go to the popup manager, to a
 * bare window or to the error popup of the main model. Zooms and time-outs run on the stepped
 * clock, so a test can stop just before or after either.
 */
#include "platform/audio/Sound.h"
#include "popups/frame/notices/KVNErrorPopup.h"
#include "popups/frame/notices/MessagePopups.h"
#include "server/model/MainModel.h"
#include "server/push/IMessagePopups.h"
#include "support/ScopedTest.h"
#include "support/popups/PopupStage.h"

namespace spincup {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// A notice with both buttons, whose content can take its "valid" back.
class Question : public SpincupInfoPopup {
public:
    Question(Stage& stage, QStringList& events) : SpincupInfoPopup(true), stage_(stage), events_(events)
    {
        okButtonLabel_ = "Yes";
        openSound_ = "ui/sounds/popup_register_open.ogg";
    }

private:
    void popupOpen() override
    {
        SpincupInfoPopup::popupOpen();
        popup_->addContent(stage_.showQml("Item { objectName: 'question'; signal valid; signal invalid }"));
    }

    // The base handler closes the popup, which is why "closed" comes before "accepted". The object
    // is still used after that, so it must not be deleted within the handler.
    void okHandler() override
    {
        SpincupInfoPopup::okHandler();
        events_.append("accepted");
    }

    // Calls close() from inside the closing step, so a repeated close must not come back here and
    // record twice. The stack is asked after the base step, when this popup is off it, so an
    // active one is another.
    void popupClose() override
    {
        close();
        SpincupInfoPopup::popupClose();
        events_.append(KVNPopupManager::isActive() ? "closed over another" : "closed");
    }

    Stage& stage_;
    QStringList& events_;
};

/// A notice that opens another in its own open step.
class Opener : public SpincupInfoPopup {
public:
    Opener() : SpincupInfoPopup(false) { okButtonLabel_ = "Go"; }

private:
    void popupOpen() override
    {
        SpincupInfoPopup::popupOpen();
        popup_->setHeaderText("Opener");
        openPopup<GenericMsgPopupFB>("inner", "News");
    }
};

class PopupFrameTest : public ScopedTest {
protected:
    QStringList soundsPlaying()
    {
        QStringList names;
        for (const SoundChannel* channel : SoundChannel::playing())
            names.append(channel->sound().name().section('/', -1));
        return names;
    }

    PopupStage stage;
    QStringList events;
};

TEST_F(PopupFrameTest, ANoticeCanBeAnsweredOnlyOnceItHasOpened)
{
    const QPointer popup = openPopup<Question>(stage, events);
    // One frame short of the full zoom, neither button may act; a working "Cancel" would leave
    // "closed" in the list. Once open, "Yes" still depends on the last signal from the content.
    clock.advanceFrames(PopupWindow::ZOOM_FRAMES - 1);
    EXPECT_THAT(soundsPlaying(), ElementsAre("popup_register_open.ogg"));
    stage.click("Yes");
    stage.click("Cancel");
    clock.advanceFrames(1);
    QMetaObject::invokeMethod(stage.find("question"), "invalid");
    stage.click("Yes");
    EXPECT_TRUE(events.isEmpty());

    QMetaObject::invokeMethod(stage.find("question"), "valid");
    stage.click("Yes");
    EXPECT_THAT(events, ElementsAre("closed", "accepted"));
    EXPECT_TRUE(stage.isShown("mainContainer"));
    EXPECT_FALSE(popup);
}

TEST_F(PopupFrameTest, CancelTheBackKeyAndTheTimeOutCloseWithoutTheAction)
{
    const std::vector<std::function<void()>> ways{[&] { stage.click("Cancel"); },
                                                  [] { EXPECT_TRUE(KVNPopupManager::closeCurrentPopup()); },
                                                  [&] { clock.advance(10s); }};
    for (const auto& way : ways) {
        events.clear();
        openPopup<Question>(stage, events);
        stage.finishZoom();
        way();
        // Nothing is left to close, and the minute that follows would bring out a timer that was
        // still running as a second "closed".
        EXPECT_FALSE(KVNPopupManager::closeCurrentPopup());
        clock.advance(1min);
        EXPECT_THAT(events, ElementsAre("closed"));
    }
}

TEST_F(PopupFrameTest, APopupThatIsStillOpeningCanClose)
{
    const std::vector<std::function<void(Popup&)>> ways{
        [](Popup&) { EXPECT_TRUE(KVNPopupManager::closeCurrentPopup()); },
        [](Popup& popup) { popup.close(); }};
    for (const auto& way : ways) {
        events.clear();
        const QPointer popup = openPopup<Question>(stage, events);
        clock.advanceFrames(2);
        ASSERT_LT(stage.property("popup", "scale").toDouble(), 1);
        way(*popup);
        EXPECT_THAT(events, ElementsAre("closed"));
        EXPECT_FALSE(stage.isShown("popup"));
        EXPECT_TRUE(stage.isShown("mainContainer"));
        clock.advanceFrames(PopupWindow::ZOOM_FRAMES);
        EXPECT_FALSE(popup);
        EXPECT_FALSE(KVNPopupManager::isActive());
    }
}

TEST_F(PopupFrameTest, OnlyTheNewestShowsAndCoveredOnesLiveOn)
{
    openPopup<GenericMsgPopupFB>("first", "News");
    clock.advance(1s);
    openPopup<Question>(stage, events);
    ProcessScope::find<IMessagePopups>()->showMessage("<b>third</b>");
    stage.finishZoom();
    EXPECT_THAT(stage.texts(), UnorderedElementsAre("Info", "<b>third</b>", "OK"));
    // The message is shown as plain text, so its tags appear as typed instead of making it bold.
    EXPECT_EQ(stage.property("bodyText1", "textFormat").toInt(), Qt::PlainText);
    EXPECT_FALSE(stage.isShown("mainContainer"));
    EXPECT_TRUE(KVNPopupManager::isTypeOpen(PopupType::INFO_POPUP));

    // The question runs out while covered and closes without disturbing the popup on top. It was
    // the one of type INFO_POPUP, so that type is no longer open although two others are.
    clock.advance(10s);
    EXPECT_THAT(events, ElementsAre("closed over another"));
    EXPECT_FALSE(KVNPopupManager::isTypeOpen(PopupType::INFO_POPUP));

    stage.click("OK");
    clock.advanceFrames(1);
    EXPECT_THAT(stage.texts(), UnorderedElementsAre("News", "first", "OK"));
    EXPECT_EQ(stage.property("popup", "scale"), 1);
    EXPECT_TRUE(soundsPlaying().isEmpty());

    stage.resize({2400, 1080});
    EXPECT_EQ(stage.find("popup")->position(), QPointF(400, 60));
    // "first" was still open over 11 seconds after it began, so 9 seconds could not end it if its
    // time had started afresh on being uncovered. Its countdown runs on while it is covered.
    clock.advance(9s);
    EXPECT_TRUE(stage.isShown("mainContainer"));
    EXPECT_FALSE(stage.isShown("popupContainer"));
}

TEST_F(PopupFrameTest, APopupIsStackedInItsOpenStepSoThatOneThatItOpensComesOnTop)
{
    // Were a popup stacked after its open step, the opener would land on top of the one it had
    // just opened.
    openPopup<Opener>();
    stage.finishZoom();
    EXPECT_THAT(stage.texts(), UnorderedElementsAre("News", "inner", "OK"));
    stage.click("OK");
    stage.finishZoom();
    EXPECT_EQ(stage.text("header"), "Opener");
    EXPECT_TRUE(stage.isShown("Go"));
}

TEST_F(PopupFrameTest, TheStackRefusesWhatIsNoWindowAndAsksNobodyWhereThereIsNoLogic)
{
    EXPECT_FALSE(KVNPopupManager::createPopup([] { return nullptr; }, {1, 1}, nullptr));
    EXPECT_FALSE(KVNPopupManager::addPopup(nullptr, {1, 1}, nullptr));
    KVNPopupManager::removePopup(nullptr);
    KVNPopupManager::centerPopup(nullptr);
    // One error for each of the four calls above: a maker that returns null counts like a null
    // window.
    EXPECT_EQ(log.count("ERROR KVNPopupManager."), 4);
    EXPECT_FALSE(KVNPopupManager::isActive());

    QQuickItem window;
    KVNPopupManager::addPopup(&window, {1100, 720}, nullptr);
    // Centring 1100 in a width of 1024 gives (1024 - 1100) / 2 = -38, so a window that is too wide
    // hangs over on both sides instead of being held at 0.
    EXPECT_EQ(window.x(), -38);
    EXPECT_FALSE(KVNPopupManager::closeCurrentPopup());
    EXPECT_FALSE(KVNPopupManager::isTypeOpen(PopupType::INFO_POPUP));
}

TEST_F(PopupFrameTest, AFramelessWindowWaitsForItsOwner)
{
    PopupMCWindowFB window;
    QObject::connect(&window, &PopupWindow::valid, [&] { events.append("valid"); });
    KVNPopupManager::addPopup(&window, {300, 200}, nullptr);
    window.addContent(new QQuickItem);
    window.addDropShadow();
    window.addDropShadow();
    clock.advance(1s);
    EXPECT_FALSE(window.isVisible());

    // Adding the window and letting a second pass has not shown it; this call does. Calling it
    // again must not announce "valid" a second time, just as two calls for a shadow give one.
    window.initHandler();
    stage.finishZoom();
    window.initHandler();
    stage.finishZoom();
    EXPECT_EQ(stage.findAll("popup/shadow").size(), 1);
    EXPECT_THAT(events, ElementsAre("valid"));
}

TEST_F(PopupFrameTest, AnErrorShowsOnceAndCanBeDismissedAtOnce)
{
    mainModel().errorPopup().show("tourneySpin_500");
    // An error is already showing, so this text is ignored. The "OK" below is clicked with no step
    // of the clock, unlike a notice, which first has to finish its zoom.
    mainModel().errorPopup().show("later", {}, "Other text", true);
    EXPECT_THAT(stage.texts(),
                UnorderedElementsAre("We encountered a problem!", testing::Truly([](const QString& text) {
                                         return text.contains("An error occurred.");
                                     }),
                                     "SupportCode: tourneySpin_500", "OK"));
    stage.click("OK");
    EXPECT_FALSE(KVNPopupManager::isActive());

    mainModel().errorPopup().show({}, {}, "Fresh", true);
    // The time-out is 30 seconds to the millisecond: still there at 29999, gone at 30000.
    clock.advance(29999ms);
    EXPECT_THAT(stage.texts(), UnorderedElementsAre("We encountered a problem!", "Fresh", "OK", "Cancel"));
    clock.advance(1ms);
    EXPECT_FALSE(KVNPopupManager::isActive());
}

TEST_F(PopupFrameTest, AnErrorAsksForAReloadUnlessThePlayerCouldDeclineAndDid)
{
    // Each entry of showCancel is one call of show(), and an empty button leaves the popup to its
    // time-out. In the last case the second call allows no cancel, so even a click on "Cancel"
    // ends in a reload.
    struct Case {
        std::optional<ExternalMessageOption> option;
        std::vector<bool> showCancel;
        QString button;
        int reloads;
    };
    const ExternalMessageOption app = ExternalMessageOption::RELOAD_OPTION_APP;
    const std::vector<Case> cases{
        {{}, {false}, "OK", 0},           {app, {false}, "OK", 1},    {app, {false}, {}, 1},
        {app, {true}, "OK", 1},           {app, {true}, "Cancel", 0}, {app, {true}, {}, 0},
        {app, {true, false}, "Cancel", 1}};
    for (const Case& c : cases) {
        // The log keeps growing from case to case, so a reload is counted as the difference from
        // here.
        const int before = log.count("KVNPublisher.publishToExternalInterface");
        for (const bool showCancel : c.showCancel)
            mainModel().errorPopup().show("code", c.option, {}, showCancel);
        if (!c.button.isEmpty())
            stage.click(c.button);
        clock.advance(1min);
        EXPECT_EQ(log.count("KVNPublisher.publishToExternalInterface") - before, c.reloads)
            << "case " << &c - cases.data();
    }
}

TEST_F(PopupFrameTest, AnErrorBeforeThereIsAContainerStillTimesOut)
{
    // The error is on the stack though nothing can be drawn, and the main content stays visible.
    mainModel().setPopupContainer(nullptr);
    mainModel().errorPopup().show("early");
    EXPECT_TRUE(KVNPopupManager::isActive());
    EXPECT_TRUE(stage.isShown("mainContainer"));
    clock.advance(30s);
    EXPECT_FALSE(KVNPopupManager::isActive());
}

TEST_F(PopupFrameTest, AContentPopupLiesOutsideTheStackAndCallsBackOnce)
{
    const std::vector<std::function<void()>> ways{[&] { stage.doubleClick("card"); },
                                                  [&] { clock.advance(200s); }};
    for (const auto& way : ways) {
        int calls = 0;
        QQuickItem* card = stage.showQml("MouseArea { objectName: 'card'; width: 200; height: 100 }");
        // The callback closes the popup itself, and that close must not call it again. Both the
        // double click and the 200 seconds have to end in a single call.
        openPopup<SpincupGenericContentPopupFB>(card, QPointF(), [&](Popup& popup) {
            ++calls;
            popup.close();
        });
        stage.finishZoom();
        EXPECT_FALSE(KVNPopupManager::isActive());
        EXPECT_TRUE(stage.isShown("mainContainer"));
        way();
        EXPECT_FALSE(stage.isShown("card"));
        EXPECT_EQ(calls, 1);
    }
}

} // namespace
} // namespace spincup
