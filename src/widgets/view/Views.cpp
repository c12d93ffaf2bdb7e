#include "widgets/view/Views.h"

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
    }

    QQmlEngine& engine() { return engine_; }

    QQmlComponent& component(const QString& type)
    {
        const QUrl address("qrc:/qml/" + QString(type).replace('.', '/') + ".qml");
        return components_.try_emplace(type, &engine_, address).first->second;
    }

private:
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
    return ProcessScope::instance<ViewFactory>().engine();
}

QQuickItem* createView(const QString& type, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlComponent& component = ProcessScope::instance<ViewFactory>().component(type);
    QVariantMap initial = properties;
    initial.insert("parent", QVariant::fromValue(parent));
    auto* view = qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial));
    if (view)
        view->setParent(parent);
    else
        qWarning().noquote() << "Cannot create" << type << component.errorString();
    return view;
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
