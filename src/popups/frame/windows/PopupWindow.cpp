/*
 * Carries a window from creation through placing to its opening, which happens at most once.
 * Getting its first parent item moves it from NEW to PLACED and schedules `completeHandler`; the
 * subclass then calls `startZoom`, which plays the sound and scales the window up frame by frame.
 * When the zoom ends, `valid` goes out through the content or from the window itself. `destroy`
 * also sets the phase to OPENED, so that a late `startZoom` has no effect.
 */
#include "popups/frame/windows/PopupWindow.h"

#include "core/AudioController.h"
#include "widgets/view/Views.h"

#include <QEasingCurve>

namespace spincup {
namespace {

constexpr double START_SCALE = 0.4;

bool declares(const QObject& object, const char* signal)
{
    return object.metaObject()->indexOfSignal(signal) >= 0;
}

} // namespace

PopupWindow::PopupWindow(QString ownOpenSound) : openSound_(std::move(ownOpenSound))
{
    setObjectName("popup");
    setScale(START_SCALE);
}

// Defined here because `ViewBuild` is only declared in the header, and `unique_ptr` needs the
// complete type to delete it.
PopupWindow::~PopupWindow() = default;

void PopupWindow::addContent(QQuickItem* content)
{
    if (!content)
        return;
    content_ = content;
    // The QObject parent owns the content, while the parent item decides where it is drawn. Both
    // are needed.
    content->setParent(&contentContainer());
    content->setParentItem(&contentContainer());
    // The content's class is unknown here, so its signals are looked up by name. Connecting to one
    // that does not exist would only give a warning at run time.
    if (declares(*content, "valid()"))
        connect(content, SIGNAL(valid()), this, SIGNAL(valid()));
    if (declares(*content, "invalid()"))
        connect(content, SIGNAL(invalid()), this, SIGNAL(invalid()));
    layOutContent();
}

QQuickItem* PopupWindow::addContent(const QString& type, QObject* viewModel)
{
    QQuickItem* view = createView(type, &contentContainer(), viewModel);
    addContent(view);
    return view;
}

void PopupWindow::buildContent(const QString& type, QObject* viewModel)
{
    if (phase_ != Phase::NEW) { // already on show, so it cannot wait
        addContent(type, viewModel);
        return;
    }
    const auto done = [this](QQuickItem* view) {
        addContent(view);
        Q_EMIT contentBuilt();
    };
    contentBuild_ = std::make_unique<ViewBuild>(type, &contentContainer(), viewModel, QVariantMap(), done);
}

void PopupWindow::letGo()
{
    // The flag is cleared before the signal goes out, and a second call emits nothing.
    if (std::exchange(isHeldBack_, false))
        Q_EMIT filled();
}

bool PopupWindow::isBuilding() const
{
    return isHeldBack_ || isSlicing();
}

bool PopupWindow::isSlicing() const
{
    return contentBuild_ && !contentBuild_->isDone();
}

void PopupWindow::removeContent()
{
    if (QQuickItem* content = std::exchange(content_, nullptr)) {
        // Cut off first, so that a content awaiting deletion can no longer send `valid` or
        // `invalid` through this window.
        content->disconnect(this);
        content->setVisible(false);
        // Deferred, since the call may come from one of the content's own handlers.
        content->deleteLater();
    }
}

PopupButton* PopupWindow::addGfxCloseButton(double x, const QString& styleName)
{
    auto* button = new PopupButton({}, styleName, this);
    button->setX(x);
    return button;
}

void PopupWindow::destroy()
{
    completion_.stop();
    zoom_.stop();
    contentBuild_.reset();
    phase_ = Phase::OPENED;
    removeContent();
}

void PopupWindow::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // The parent item is null when the window is taken out, and a later move finds the phase
    // changed, so only the first placing counts.
    if (change == ItemParentHasChanged && data.item && phase_ == Phase::NEW) {
        phase_ = Phase::PLACED;
        if (isSlicing())
            contentBuild_->finish(); // no frame shows the window without it
        completion_.startOnce(0ms, [this] { completeHandler(); });
    }
}

void PopupWindow::startZoom()
{
    if (std::exchange(phase_, Phase::OPENED) == Phase::OPENED)
        return;
    zoom_.start([this] { advanceZoom(); });
    AudioController::playSound(openSound_);
}

void PopupWindow::advanceZoom()
{
    // The curve overshoots before it settles: at frame 4 of 8 progress is about 1.09 and the scale
    // about 1.05. At frame 8 it is exactly 1.
    const double progress =
        QEasingCurve(QEasingCurve::OutBack).valueForProgress(double(++zoomFrame_) / ZOOM_FRAMES);
    setScale(std::lerp(START_SCALE, 1.0, progress));
    setVisible(true);
    if (zoomFrame_ == ZOOM_FRAMES) {
        zoom_.stop();
        announceValid();
    }
}

void PopupWindow::announceValid()
{
    // Invoking the content's own signal lets its other listeners hear it as well; the connection
    // made in `addContent` passes it on to the window.
    if (content_ && declares(*content_, "valid()"))
        QMetaObject::invokeMethod(content_, "valid");
    else if (content_)
        Q_EMIT valid();
}

} // namespace spincup
