#pragma once

#include "shell/application/SpincupMobileMainView.h"
#include "shell/application/SpincupPreloaderView.h"

#include <QPointer>
#include <QQuickWindow>

#include <functional>

namespace spincup {

/// The application, in the window that stands for the device's screen. Once shown it starts up, takes the
/// hardware keys and keeps the main view scaled. Make it in a `ProcessScope` whose folders and settings are
/// in place.
class SpincupMobile final : public QQuickWindow {
    Q_OBJECT

public:
    /// `offerId` is the launch parameter "offerid". `beforeStartUp`, if given, runs once the first frame is
    /// shown, ahead of everything that reads the settings: it may wait there for what they are to point at.
    explicit SpincupMobile(QSize size, double offerId = 0, std::function<void()> beforeStartUp = {});

    /// Begins to decode the pictures that start-up shows first, on other threads, and to compile the views
    /// that it makes, on the engine's own thread. The window does it itself, and a program may do it sooner,
    /// so that both run while the window is being made.
    static void prepareStartUp();

    SpincupMobileMainView& mainView() { return mainView_; }
    bool isComplete() const { return complete_; }

Q_SIGNALS:
    void applicationComplete();

private:
    void startUp();
    void appCompleteHandler();
    /// Once the login screen has been drawn: builds the views of the pages that start-up passed through
    /// unseen, and begins on the cashier's art, the largest that a change of page brings.
    void prepareLaterPages();
    void prepareCashier();
    void fitViews();
    /// After the item that has the focus, so that typing works. An accepted key is kept from the system.
    void handleKeys(QKeyEvent& event);

    bool event(QEvent* event) override;

    double offerId_;
    std::function<void()> beforeStartUp_;
    bool complete_ = false;
    std::unique_ptr<QQuickItem> background_;
    SpincupMobileMainView mainView_{contentItem()};
    StartupLoader loader_;
    SpincupPreloaderView preloader_{loader_};
    QPointer<QQuickItem> preloaderClip_;
};

} // namespace spincup
