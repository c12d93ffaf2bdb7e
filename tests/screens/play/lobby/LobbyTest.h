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

    /// How many frames the window draws while nobody touches it.
    int framesDrawnIn(std::chrono::seconds duration)
    {
        int frames = 0;
        const QObject listener;
        QObject::connect(&app.window, &QQuickWindow::frameSwapped, &listener, [&] { ++frames; });
        const auto hasComeToRest = [&] {
            frames = 0;
            serveWindow(100ms);
            return frames == 0;
        };
        EXPECT_TRUE(waitUntil(hasComeToRest)) << "an ornament that runs in real time never ends";
        for (Milliseconds passed{0}; passed < duration; passed += 100ms) {
            clock.advance(100ms);
            serveWindow(20ms);
        }
        return frames;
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
