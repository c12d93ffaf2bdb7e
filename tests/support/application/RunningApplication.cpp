/*
 * Starts the whole application over a practice server and drives it by clicks, keys and steps of
 * the clock. Construction installs the server, the store and the system services, then makes the
 * window and shows it until it is complete. Nearly every action afterwards ends in `advance()`, so
 * that what it set off has run before the test looks.
 */
#include "support/application/RunningApplication.h"

#include "popups/frame/Popup.h"
#include "server/config/DefaultSettings.h"
#include "server/model/MainModel.h"

#include <QDeadlineTimer>

namespace spincup {
namespace {

SteppedScheduler& steppedClock()
{
    // Casting to a reference throws std::bad_cast if the scheduler in scope is not a stepped one.
    return dynamic_cast<SteppedScheduler&>(scheduler());
}

PracticeStandIn& installServer(const ApplicationSetup& setup)
{
    PracticeStandIn& server = PracticeStandIn::install(setup.backend);
    // Written after the install, so these values win over the server's, and before the window is
    // made.
    for (const auto& [key, value] : setup.settings)
        setSetting(key, value);
    return server;
}

/// Start-up begins with the first frame, for which the window system has its own pace.
SpincupMobile& startedUp(SpincupMobile& window)
{
    window.show();
    // The deadline runs on real time, because advancing by 0 ms never moves the stepped clock.
    for (const QDeadlineTimer patience(60s); !window.isComplete(); steppedClock().advance(0ms)) {
        if (patience.hasExpired())
            qFatal("The application does not start");
        QCoreApplication::processEvents();
    }
    return window;
}

} // namespace

RunningApplication::RunningApplication(const ApplicationSetup& setup)
    : server(installServer(setup)),
      store(practice::PracticeStore::install(setup.backend.dataFolder, setup.backend.secret)),
      system(RecordingSystemServices::install()), window(setup.size, setup.offerId), stage(startedUp(window))
{
    stage.moveTo({0, window.height() - 1}); // it starts out over the back button, whose tooltip would come up
}

void RunningApplication::advance(Milliseconds duration)
{
    steppedClock().advance(duration);
    stage.settle();
    // Runs what settling the stage has made due, without letting more time pass.
    steppedClock().advance(0ms);
}

bool RunningApplication::advanceUntil(const std::function<bool()>& condition, Milliseconds limit)
{
    const Milliseconds end = scheduler().elapsed() + limit;
    // The condition is looked at before the limit, so one that already holds succeeds even with a
    // limit of 0 ms. The limit counts stepped time, not real time.
    for (advance(); !condition(); steppedClock().advanceFrames(1)) {
        if (scheduler().elapsed() >= end)
            return false;
        // Deferred deletions are delivered by hand, as no event loop need be running here to do
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void RunningApplication::finishZoom()
{
    advance();
    steppedClock().advanceFrames(PopupWindow::ZOOM_FRAMES + 1);
    advance();
}

void RunningApplication::click(const QString& path)
{
    stage.click(path);
    advance();
}

void RunningApplication::key(Qt::Key key)
{
    stage.key(key);
    advance();
}

void RunningApplication::submitLogin(const QString& nickname)
{
    click("loginButton");
    // Without this input the first click was the whole login, and `nickname` goes unused.
    if (stage.isShown("nicknameInput")) {
        stage.click("nicknameInput");
        stage.type(nickname);
        click("loginButton2");
    }
}

void RunningApplication::logIn(const QString& nickname)
{
    submitLogin(nickname);
    // Under the message handler of the test main, this warning fails the test.
    if (!mainModel().isLoggedIn())
        qWarning() << "The login has failed";
    closePopups();
}

void RunningApplication::closePopups()
{
    // Closing one popup may bring up another, so the cap keeps the loop finite.
    constexpr int mostPopups = 100;
    for (int closed = 0; closed < mostPopups && KVNPopupManager::closeCurrentPopup(); ++closed)
        advance();
}

void RunningApplication::navigateTo(Page page)
{
    tourneyModel().setTourneysUniverseCurrentPage(page);
    advance();
}

} // namespace spincup
