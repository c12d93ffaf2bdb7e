#pragma once

#include "support/ScopedTest.h"
#include "support/application/RunningApplication.h"

#include <QDeadlineTimer>

namespace spincup {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A new player who has just come to the main lobby.
class LobbyTest : public ScopedTest {
protected:
    LobbyTest() { app.logIn(); }

    qsizetype asked(const char* task) const { return app.server.requests().count(task); }
    bool isSelected(const QString& tab) { return app.stage.property(tab, "checked").toBool(); }

    /// In how many tenths of a second the window draws while nobody touches it. A picture that is late for
    /// its frame comes in the next one, within the same tenth.
    int framesDrawnIn(std::chrono::seconds duration)
    {
        bool drew = false;
        const QObject listener;
        QObject::connect(&app.window, &QQuickWindow::frameSwapped, &listener, [&] { drew = true; });
        const auto hasComeToRest = [&] {
            drew = false;
            serveWindow(100ms);
            return !drew;
        };
        EXPECT_TRUE(waitUntil(hasComeToRest)) << "an ornament that runs in real time never ends";
        int tenths = 0;
        for (Milliseconds passed{0}; passed < duration; passed += 100ms) {
            drew = false;
            clock.advance(100ms);
            serveWindow(20ms);
            tenths += drew ? 1 : 0;
        }
        return tenths;
    }

    RunningApplication app;

private:
    /// The window draws at its own pace, a few real milliseconds after a change.
    void serveWindow(Milliseconds realTime)
    {
        const QDeadlineTimer pause(realTime);
        ASSERT_TRUE(waitUntil([&] { return pause.hasExpired(); }));
    }
};

} // namespace spincup
