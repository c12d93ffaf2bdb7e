/*
 * Pictures the program around the game: the first window, the login, the logged-in page in many
 * window sizes and the exit popups. Apart from the first scene, each runs a whole application and
 * drives it by clicks, keys and the clock.
 */
#include "Gallery.h"

#include "screens/base/IMainView.h"
#include "server/config/DefaultSettings.h"
#include "support/application/RunningApplication.h"

namespace spincup {
namespace {

void drawStartUp(Gallery& gallery)
{
    // With no RunningApplication here, the scene loads the settings itself before it makes the
    // window.
    loadDefaultSettings();
    SpincupMobile window({1024, 720});
    window.show();
    gallery.save("shell/start-up", Stage(window).grab());
}

void drawLogin(Gallery& gallery)
{
    RunningApplication app;
    app.advance(2s);
    gallery.saveInEveryShape(app.stage, "shell/login");

    // Set before the click, so the login is still unanswered when the waiting picture is taken.
    app.server.setLatency(20s);
    app.click("fbLoginButton");
    gallery.save("shell/login-waiting", app.stage.grab());
    app.advance(30s);
    gallery.save("shell/login-cancel", app.stage.grab());

    app.click("breakButton");
    app.click("loginButton");
    gallery.saveInEveryShape(app.stage, "shell/login-form");
    app.stage.type("Lucky Sevens");
    app.click("avatar2");
    app.click("avatar6"); // the avatar chosen before is dimmed
    gallery.save("shell/login-form-filled", app.stage.grab());
}

void drawWindowSizes(Gallery& gallery)
{
    RunningApplication app;
    app.logIn();
    app.click("playerAvatar");
    app.advance(2s);
    // One stage goes through all eight sizes, so the pictures also show how the page copes with
    // being resized.
    for (const QSize size : QList<QSize>{{1024, 720}, {2048, 1536}} + Gallery::windowShapes()) {
        app.stage.resize(size);
        gallery.save(concat("shell/logged-in-", size.width(), "x", size.height()), app.stage.grab());
    }
}

void drawExitPopups(Gallery& gallery)
{
    RunningApplication app;
    app.key(Qt::Key_Escape);
    app.finishZoom();
    gallery.saveInEveryShape(app.stage, "popups/exit-offer");
    app.closePopups();
    // The first popup came by the Escape key; this one is asked of the main view directly.
    ProcessScope::find<IMainView>()->openExitPopup();
    app.finishZoom();
    gallery.save("popups/exit", app.stage.grab());
}

const Gallery::Entry startUp("shell-start-up", drawStartUp);
const Gallery::Entry login("shell-login", drawLogin);
const Gallery::Entry windowSizes("shell-window-sizes", drawWindowSizes);
const Gallery::Entry exitPopups("shell-exit", drawExitPopups);

} // namespace
} // namespace spincup
