#include "widgets/view/Views.h"

#include "platform/clips/Fonts.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"
#include "widgets/style/StyleSheet.h"

#include <QQmlComponent>
#include <QQmlError>

#include <algorithm>
#include <atomic>
#include <map>
#include <vector>

namespace spincup {
namespace {

/// Runs the views that are built a slice at a time: one slice on each turn of the loop while any is
/// unfinished. It serves the engine only during its own work, so that everything else that the engine makes,
/// such as the delegates that item views make ahead, is made at once as without it.
class SlicedIncubation final : public QQmlIncubationController {
public:
    /// Enough for a few dozen items, and most of a frame at 60 Hz is left to the rest of the turn. A single
    /// item that takes longer to make runs over.
    static constexpr Milliseconds SLICE = 4ms;

    void setSlice(Milliseconds slice) { slice_ = slice; }

    /// Runs `work` with this serving `engine`.
    void serve(QQmlEngine& engine, const std::function<void()>& work)
    {
        if (serving_) {
            work();
            return;
        }
        serving_ = true;
        engine.setIncubationController(this);
        work();
        engine.setIncubationController(nullptr);
        serving_ = false;
    }
    void begin(QQmlEngine& engine, ViewBuild* build, const std::function<void()>& start)
    {
        builds_.push_back(build);
        engine_ = &engine;
        serve(engine, start);
        scheduleSlice();
    }
    void remove(ViewBuild* build)
    {
        std::erase(builds_, build);
        std::erase(finished_, build);
    }
    void finished(ViewBuild* build)
    {
        std::erase(builds_, build);
        finished_.push_back(build);
    }

private:
    void scheduleSlice()
    {
        if (!std::exchange(sliceDue_, true))
            scheduler().post(&owner_, [this] { runSlice(); });
    }

    void runSlice()
    {
        sliceDue_ = false;
        bool more = false;
        serve(*engine_, [this, &more] {
            incubateFor(static_cast<int>(slice_.count()));
            // Anything more than the views themselves is delegates that their item views wait for, and an
            // item view cannot take back a delegate when its model changes meanwhile: they are made on this
            // turn.
            delegatesPending_ = hasDelegates();
            if (delegatesPending_)
                incubateWhile(&delegatesPending_, LONGEST_DELEGATES_MSECS);
            for (ViewBuild* build : std::exchange(finished_, {}))
                build->release();
            more = !builds_.empty() || incubatingObjectCount() > 0;
        });
        if (more)
            scheduleSlice();
    }

    /// Only a guard: what is left then waits for the next slice.
    static constexpr int LONGEST_DELEGATES_MSECS = 1000;

    bool hasDelegates() const { return incubatingObjectCount() > std::ssize(builds_); }

    void incubatingObjectCountChanged(int) override
    {
        if (!hasDelegates())
            delegatesPending_ = false;
    }

    QObject owner_;
    QQmlEngine* engine_ = nullptr;
    std::vector<ViewBuild*> builds_;
    std::vector<ViewBuild*> finished_; // during a slice
    Milliseconds slice_ = SLICE;
    std::atomic<bool> delegatesPending_ = false;
    bool sliceDue_ = false;
    bool serving_ = false;
};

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
    SlicedIncubation& incubation() { return incubation_; }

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

    SlicedIncubation incubation_; // outlives the engine
    QQmlEngine engine_;
    std::map<QString, QQmlComponent> components_;
};

void warnOfFaultyView(const QString& errors)
{
    qWarning().noquote() << "Cannot create a view:" << errors;
}

/// A view with a model ends with its model, at the latest.
void tieToModel(QQuickItem& view, QObject& viewModel)
{
    QObject::connect(&viewModel, &QObject::destroyed, &view, [view = &view] { delete view; });
}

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

void setViewBuildSlice(std::chrono::milliseconds slice)
{
    ProcessScope::instance<ViewFactory>().incubation().setSlice(slice);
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
        warnOfFaultyView(component.errorString());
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
        tieToModel(*view, *viewModel);
    return view;
}

ViewBuild::ViewBuild(const QString& type, QQuickItem* parent, QObject* viewModel, QVariantMap properties,
                     Done done)
    : QQmlIncubator(Asynchronous), parent_(parent), viewModel_(viewModel), done_(std::move(done))
{
    loadFonts(); // views measure their text as they are made
    QQmlComponent& component = ProcessScope::instance<ViewFactory>().component(type);
    if (!component.isReady()) {
        warnOfFaultyView(component.errorString());
        std::exchange(done_, nullptr)(nullptr);
        return;
    }
    properties.insert("parent", QVariant::fromValue(parent));
    properties.insert("viewModel", QVariant::fromValue(viewModel));
    setInitialProperties(properties);
    ViewFactory& factory = ProcessScope::instance<ViewFactory>();
    factory.incubation().begin(factory.engine(), this, [&] { component.create(*this); });
}

ViewBuild::~ViewBuild()
{
    if (auto* factory = ProcessScope::find<ViewFactory>())
        factory->incubation().remove(this);
    if (status() != Loading)
        return;
    done_ = nullptr;
    clear();
    delete made_; // in case the engine has only scheduled its deletion
}

void ViewBuild::finish()
{
    if (!isDone())
        forceCompletion(); // what it makes meanwhile is made at once, unless a slice is being run
    release();
}

void ViewBuild::release()
{
    // Lets go of the view's context too, which would otherwise still be marked as being built.
    if (status() == Ready)
        clear();
}

void ViewBuild::setInitialState(QObject* object)
{
    made_ = object;
}

void ViewBuild::statusChanged(Status status)
{
    if (status == Error) {
        QStringList messages;
        for (const QQmlError& error : errors())
            messages.append(error.toString());
        warnOfFaultyView(messages.join('\n'));
    }
    if (status != Ready && status != Error)
        return;
    ProcessScope::instance<ViewFactory>().incubation().finished(this);
    if (!done_)
        return;
    QObject* const made = status == Ready ? object() : made_.data(); // a faulty one may have begun
    QQuickItem* view = qobject_cast<QQuickItem*>(made);
    if (view && parent_ && viewModel_) {
        view->setParent(parent_);
        tieToModel(*view, *viewModel_);
    } else {
        delete made;
        view = nullptr;
    }
    std::exchange(done_, nullptr)(view);
}

} // namespace spincup
