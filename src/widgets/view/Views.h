#pragma once

#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantMap>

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

} // namespace spincup
