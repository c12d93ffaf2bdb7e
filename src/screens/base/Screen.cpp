/*
 * Builds a page's view in steps or at once, keeps the view and the input shield at the page's
 * size, and turns the stack's calls into handlers and signals. A build reports through one
 * callback, which stores the view before `viewBuilt` goes out. While a page is leaving, the shield
 * lies over it and takes the keys, and the item that had them is kept so that they can be given
 * back.
 */
#include "screens/base/Screen.h"

#include "widgets/view/InputShield.h"
#include "widgets/view/Views.h"

#include <QQuickWindow>

namespace spincup {

void Screen::enter(QQuickItem& stack, bool buildsView)
{
    setSize(stack.size());
    setParentItem(&stack);
    if (buildsView)
        buildViewNow();
}

Screen::Screen(QString viewType) : viewType_(std::move(viewType)) {}

Screen::~Screen()
{
    releaseView();
}

bool Screen::isBuildingView() const
{
    return build_ && !build_->isDone();
}

void Screen::buildView()
{
    if (!lacksView() || isBuildingView())
        return;
    // A build still held here has ended and there is no view, so dropping it lets a view that
    // failed be tried again.
    build_.reset();
    const auto done = [this](QQuickItem* view) {
        view_ = view;
        if (view_)
            view_->setSize(size()); // the page may have been resized meanwhile
        Q_EMIT viewBuilt();
    };
    build_ = std::make_unique<ViewBuild>(viewType_, this, this,
                                         QVariantMap{{"width", width()}, {"height", height()}}, done);
}

void Screen::buildViewNow()
{
    // If a build is already under way this call changes nothing, and `finish` completes that same
    // build.
    buildView();
    if (build_)
        build_->finish();
}

void Screen::releaseView()
{
    // The build goes first, because its callback writes to `view_`. Deleting the view clears the
    // `QPointer`, so the destructor may safely repeat an earlier release.
    build_.reset();
    delete view_;
}

bool Screen::isLeaving() const
{
    return inputShield_ && inputShield_->isVisible();
}

void Screen::setLeaving(bool leaving)
{
    if (leaving == isLeaving())
        return;
    if (!inputShield_)
        inputShield_ = new InputShield(this);
    inputShield_->setSize(size());
    inputShield_->setVisible(leaving);
    Q_EMIT leavingChanged();
    if (!leaving)
        inputShield_->setFocus(false); // or the page would come back with its keys going nowhere
    QQuickItem* const focused = std::exchange(focusBeforeLeaving_, nullptr);
    QQuickWindow* const shownIn = window();
    if (!shownIn)
        return;
    if (!leaving) { // the page stays after all
        if (focused)
            focused->forceActiveFocus();
        return;
    }
    // A press that began on the page comes to nothing, and the keys go nowhere.
    if (QQuickItem* grabber = shownIn->mouseGrabberItem(); grabber && isAncestorOf(grabber))
        grabber->ungrabMouse();
    // Focus held outside this page is left alone, and then there is nothing to give back later.
    if (QQuickItem* hasKeys = shownIn->activeFocusItem(); hasKeys && isAncestorOf(hasKeys)) {
        focusBeforeLeaving_ = hasKeys;
        inputShield_->forceActiveFocus();
    }
}

void Screen::notifyHidden()
{
    setShown(false);
    hideHandler();
    Q_EMIT hidden();
}

void Screen::notifyShown()
{
    setShown(true);
    showHandler();
    Q_EMIT shown();
    // The flag is set before `initHandler` runs, so code called from there already finds creation
    // complete.
    if (std::exchange(creationComplete_, true))
        return;
    initHandler();
    Q_EMIT creationComplete();
}

void Screen::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (view_)
        view_->setSize(size());
    if (inputShield_)
        inputShield_->setSize(size());
}

} // namespace spincup
