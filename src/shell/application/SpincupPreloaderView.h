#pragma once

#include "platform/runtime/Observable.h"

#include <QQmlEngine>

#include <functional>
#include <vector>

namespace spincup {

/// Runs the steps of start-up, each on a turn of the loop of its own, so that the window is drawn in between.
class StartupLoader : public QObject {
    Q_OBJECT

public:
    using Step = std::function<void()>;

    void start(std::vector<Step> steps);

Q_SIGNALS:
    void progress(double loaded, double total);
    void initComplete();

private:
    void runStep(std::size_t index);

    std::vector<Step> steps_;
};

/// What the window shows until the application has initialised.
class SpincupPreloaderView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// From 1 to 100: the per cent that are loaded.
    SPINCUP_PROPERTY(int, currentFrame, setCurrentFrame, 1)

public:
    explicit SpincupPreloaderView(const StartupLoader& loader);

    Q_INVOKABLE void openPortal();

Q_SIGNALS:
    /// The view may be taken away.
    void complete();

private:
    void showProgress(double loaded, double total);
};

} // namespace spincup
