#include "widgets/view/Views.h"

#include "platform/clips/Fonts.h"
#include "platform/runtime/ProcessScope.h"
#include "widgets/style/StyleSheet.h"

#include <QQmlComponent>

#include <algorithm>
#include <map>

namespace spincup {
namespace {

/// The engine and the components that it has compiled.
class ViewFactory {
public:
    ViewFactory()
    {
        StyleSheet::getInstance(); // made first, so that it outlives the engine
        engine_.addImportPath("qrc:/qml");
        startLoadingFonts(); // while the first views compile
    }

    QQmlEngine& engine() { return engine_; }

    void prepare(const QString& type)
    {
        // A type asked for again, or made already, is left as it is.
        if (const auto [entry, fresh] = components_.try_emplace(type, &engine_); fresh)
            entry->second.loadUrl(addressOf(type), QQmlComponent::Asynchronous);
    }

    QQmlComponent& component(const QString& type)
    {
        const auto [entry, fresh] = components_.try_emplace(type, &engine_);
        // A type that is still compiling is the same type to the engine: the load waits for the compilation
        // under way instead of beginning another.
        if (fresh || entry->second.isLoading())
            entry->second.loadUrl(addressOf(type));
        return entry->second;
    }

private:
    static QUrl addressOf(const QString& type)
    {
        return QUrl("qrc:/qml/" + QString(type).replace('.', '/') + ".qml");
    }

    QQmlEngine engine_;
    std::map<QString, QQmlComponent> components_;
};

} // namespace

double designScale(QSizeF windowSize)
{
    return std::min(windowSize.width() / DESIGN_SIZE.width(), windowSize.height() / DESIGN_SIZE.height());
}

QQmlEngine& qmlEngine()
{
    QQmlEngine& engine = ProcessScope::instance<ViewFactory>().engine();
    loadFonts();
    return engine;
}

void prepareViews(const QStringList& types)
{
    for (const QString& type : types)
        ProcessScope::instance<ViewFactory>().prepare(type);
}

QQuickItem* createView(QQmlComponent& component, QQuickItem* parent, QVariantMap properties)
{
    loadFonts(); // views measure their text as they are made
    properties.insert("parent", QVariant::fromValue(parent));
    QObject* view = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (view)
        view->setParent(parent);
    else
        qWarning().noquote() << "Cannot create a view:" << component.errorString();
    return qobject_cast<QQuickItem*>(view);
}

QQuickItem* createView(const QString& type, QQuickItem* parent, const QVariantMap& properties)
{
    return createView(ProcessScope::instance<ViewFactory>().component(type), parent, properties);
}

QQuickItem* createView(const QString& type, QQuickItem* parent, QObject* viewModel, QVariantMap properties)
{
    properties.insert("viewModel", QVariant::fromValue(viewModel));
    QQuickItem* view = createView(type, parent, properties);
    if (view)
        QObject::connect(viewModel, &QObject::destroyed, view, [view] { delete view; });
    return view;
}

} // namespace spincup
