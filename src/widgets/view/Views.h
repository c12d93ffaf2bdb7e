#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QVariantMap>

#include <chrono>
#include <functional>

namespace spincup {

/// The least room that a screen has, in the units that views are laid out in.
inline constexpr QSizeF DESIGN_SIZE{1024, 720};

/// The factor that fits the design size into a window.
double designScale(QSizeF windowSize);

/// The one engine of the process. It knows our modules, and our fonts are loaded.
QQmlEngine& qmlEngine();

/// Begins to compile the QML types `types` on the engine's own thread, in this order, so that making them
/// later waits less. Meant for the views that are about to be made, as at start-up.
void prepareViews(const QStringList& types);

/// Makes the QML type `type`, such as "Spincup.Shell/LoginScreen", as a child of `parent`, which owns it.
/// Null, with a warning, when the type is faulty.
QQuickItem* createView(const QString& type, QQuickItem* parent, const QVariantMap& properties = {});
QQuickItem* createView(QQmlComponent& component, QQuickItem* parent, QVariantMap properties = {});

/// The same for a view with a `required property ... viewModel`. The view ends with its model, at the latest.
QQuickItem* createView(const QString& type, QQuickItem* parent, QObject* viewModel,
                       QVariantMap properties = {});

/// The longest that a slice of a `ViewBuild` may run; 0 makes one item a slice. For tests that look at the
/// turns in between.
void setViewBuildSlice(std::chrono::milliseconds slice);

/// Makes the same view as `createView` with a view model, but a slice at a time, on later turns of the loop,
/// so that a large view holds up no frame. The views that it makes as it goes are made the same way where
/// they can be. `done` gets the view once it is complete, or null when the type is faulty; it may come before
/// the constructor returns. Ending the build before then drops what it has made so far, and `done` never
/// comes.
class ViewBuild final : private QQmlIncubator {
public:
    using Done = std::function<void(QQuickItem* view)>;

    ViewBuild(const QString& type, QQuickItem* parent, QObject* viewModel, QVariantMap properties, Done done);
    ~ViewBuild() override;
    ViewBuild(const ViewBuild&) = delete;
    ViewBuild& operator=(const ViewBuild&) = delete;

    bool isDone() const { return status() != Loading; }
    /// Makes the rest of the view now.
    void finish();
    /// Once done, lets go of the view, so that what it makes later is made at once, as in any other view.
    void release();

private:
    void setInitialState(QObject* object) override;
    void statusChanged(Status status) override;

    QPointer<QQuickItem> parent_;
    QPointer<QObject> viewModel_;
    QPointer<QObject> made_;
    Done done_;
};

} // namespace spincup
