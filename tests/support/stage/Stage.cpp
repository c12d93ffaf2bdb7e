/*
 * Drives a Qt Quick window the way a player would and reads back what it shows. Lookups settle the
 * window first and then walk the visible items by object name, while mouse, touch, wheel and key
 * events go to the window itself. The last pointer position is remembered, so that a press, the
 * moves after it and the release join up. A stage either owns its window or borrows one, which
 * decides what resizing and destruction touch.
 */
#include "support/stage/Stage.h"

#include "widgets/view/Views.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QTest>
#include <QThreadPool>

namespace spincup {
namespace {

// Outside the window, so that input meant for a missing item hits nothing.
constexpr QPoint NOWHERE{-100, -100};

// Lists a parent before its children, and leaves out all that lies below a hidden item.
void collectShown(const QQuickItem* parent, QList<QQuickItem*>& items)
{
    for (QQuickItem* child : parent->childItems()) {
        if (child->isVisible()) {
            items.append(child);
            collectShown(child, items);
        }
    }
}

QList<QQuickItem*> shownWithin(const QList<QQuickItem*>& parents)
{
    QList<QQuickItem*> items;
    for (const QQuickItem* parent : parents)
        collectShown(parent, items);
    return items;
}

/// A control repeats the text of its label, so only the innermost item counts.
bool showsText(QQuickItem* item)
{
    const QVariant text = item->property("text");
    const auto repeats = [&](const QQuickItem* inner) { return inner->property("text") == text; };
    return !text.toString().isEmpty() && std::ranges::none_of(shownWithin({item}), repeats);
}

} // namespace

Stage::Stage(QSize size)
    : ownWindow_(std::make_unique<QQuickWindow>()), window_(ownWindow_.get()),
      root_(new QQuickItem(window_->contentItem()))
{
    // Items scale about their centre by default, which would move the root's corner away from the
    // window's.
    root_->setTransformOrigin(QQuickItem::TopLeft);
    window_->setColor(0x2a090e);
    resize(size);
    window_->show();
    window_->requestActivate();
    settle();
}

// Here the root is the window's own content item. With ownWindow_ empty, neither resize nor the
// destructor changes or deletes it.
Stage::Stage(QQuickWindow& window) : window_(&window), root_(window.contentItem())
{
    window_->requestActivate();
    settle();
}

Stage::~Stage()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ownWindow_)
        delete root_; // before the window takes the tree apart, which bindings would notice
}

void Stage::resize(QSize size)
{
    window_->resize(size);
    if (ownWindow_) {
        root_->setScale(designScale(size));
        // Undoes the scale so that the root just fills the window: at a scale of 2, a window 2048
        // wide has a root 1024 wide. The scale must therefore be set first.
        root_->setSize(QSizeF(size) / root_->scale());
    }
    QCoreApplication::processEvents();
}

QQuickItem* Stage::show(const QString& type, QObject* viewModel)
{
    QQuickItem* view = viewModel ? createView(type, root_, viewModel) : createView(type, root_);
    if (view)
        view->setSize(root_->size());
    return view;
}

QQuickItem* Stage::showQml(const QString& source)
{
    QQmlComponent component(&qmlEngine());
    // The imports stay on the source's first line, so line numbers in QML errors match the source.
    component.setData(("import QtQuick; import Spincup.Widgets; " + source).toUtf8(), QUrl("qrc:/Stage.qml"));
    return createView(component, root_);
}

QQuickItem* Stage::find(const QString& path)
{
    return findAll(path).value(0);
}

QList<QQuickItem*> Stage::findAll(const QString& path)
{
    settle();
    // With an empty path this is the result, which is how texts covers the whole window. Each name
    // is searched for at any depth below the items found so far, not only among their children.
    QList<QQuickItem*> found{window_->contentItem()};
    for (const QString& name : path.split('/', Qt::SkipEmptyParts)) {
        found = shownWithin(found);
        found.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
    }
    return found;
}

QVariant Stage::property(const QString& path, const char* name)
{
    const QQuickItem* item = require(path);
    return item ? item->property(name) : QVariant();
}

QStringList Stage::texts(const QString& path)
{
    QStringList texts;
    for (QQuickItem* item : shownWithin(findAll(path))) {
        if (showsText(item))
            texts.append(item->property("text").toString());
    }
    return texts;
}

void Stage::click(QQuickItem* item)
{
    clickAt(centreOf(item));
}

void Stage::clickAt(QPoint position)
{
    moveTo(position);
    QTest::mouseClick(window_, Qt::LeftButton, {}, position);
}

void Stage::clickSoonAfter(QPoint position, std::chrono::milliseconds sinceLast)
{
    moveTo(position);
    // QTest moves its clock on after every release, lest two clicks make a double-click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window_, Qt::LeftButton, {}, position, static_cast<int>(sinceLast.count()));
}

void Stage::doubleClick(const QString& path)
{
    hover(path);
    QTest::mouseDClick(window_, Qt::LeftButton, {}, pointer_);
}

void Stage::tapAt(QPoint position)
{
    // One touch device serves all stages, made at the first tap. Each statement below sends its
    // event when its temporary sequence is destroyed, so press and release arrive separately.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QTest::touchEvent(window_, screen).press(0, position);
    QTest::touchEvent(window_, screen).release(0, position);
}

void Stage::hover(const QString& path)
{
    moveTo(centreOf(require(path)));
}

void Stage::moveTo(QPoint position)
{
    pointer_ = position;
    QTest::mouseMove(window_, position);
}

void Stage::press(const QString& path)
{
    hover(path);
    QTest::mousePress(window_, Qt::LeftButton, {}, pointer_);
}

void Stage::release()
{
    QTest::mouseRelease(window_, Qt::LeftButton, {}, pointer_);
}

void Stage::drag(const QString& path, QPoint distance)
{
    constexpr int steps = 10;
    press(path);
    const QPoint start = pointer_;
    // Multiplying before dividing makes the last move land exactly on the target. For a distance
    // of 25, step 10 gives 250 / 10 = 25, whereas 25 / 10 rounds to 3 and would end at 30.
    for (int step = 1; step <= steps; ++step)
        moveTo(start + distance * step / steps);
    release();
}

void Stage::wheel(const QString& path, int notches)
{
    hover(path);
    // Qt counts 120 per notch and takes negative values as scrolling toward the end, so 2 notches
    // become -240.
    QWheelEvent event(pointer_, window_->mapToGlobal(pointer_), {},
                      {0, -notches * QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window_, &event);
}

void Stage::type(const QString& text)
{
    // For Latin letters and digits the upper-case code is also the Qt::Key value: 'a' gives 0x41,
    // Key_A. The letter itself is passed as the text and keeps its case.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, window_, Qt::Key(letter.toUpper().unicode()), letter, {});
}

void Stage::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window_, key, modifiers);
}

void Stage::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(); // one pass of the loop can leave those from other threads
    // A general pass may hold deferred deletions back, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QEvent frame(QEvent::UpdateRequest);
    // An update request sent directly makes the window polish its items and draw now, without
    // waiting for the platform to ask for a frame.
    QCoreApplication::sendEvent(window_, &frame);
}

QImage Stage::grab()
{
    settle();
    QThreadPool::globalInstance()->waitForDone(); // what a frame has begun but not waited for
    // Takes in what the finished workers have posted, which the first pass came too early for.
    settle();
    return window_->grabWindow();
}

QQuickItem* Stage::require(const QString& path)
{
    QQuickItem* item = find(path);
    if (!item)
        qWarning().noquote() << "Nothing named" << path << "is shown";
    return item;
}

QPoint Stage::centreOf(const QQuickItem* item) const
{
    return item ? item->mapToScene(item->boundingRect().center()).toPoint() : NOWHERE;
}

} // namespace spincup
