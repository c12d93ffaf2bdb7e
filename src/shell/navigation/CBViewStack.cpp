/*
 * Takes a selection through three indices: pendingIndex_ holds a request until the next turn,
 * buildingIndex_ the screen whose view is awaited, shownIndex_ the one on show. setSelectedIndex()
 * sets the first and posts commitProperties(), which passes it to beginSwitch(). From there it
 * goes straight to switchTo(), or by way of waitForView() and viewBuiltHandler() if the view is
 * still lacking.
 */
#include "shell/navigation/CBViewStack.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"
#include "widgets/paint/CachedPainting.h"

#include <algorithm>

namespace spincup {

void CBViewStack::setContent(std::vector<Screen*> content)
{
    if (!assign(content_, std::move(content)))
        return;
    paintingAhead_.clear();
    for (Screen* screen : content_)
        paintingAhead_.add(connect(screen, &Screen::viewBuilt, this, [this, screen] {
            scheduler().post(screen, [this, screen] { paintAhead(*screen); }); // a turn of its own
        }));
    // The wait is bound to a screen of the former content, so its index goes back to pending and
    // is looked up afresh. A request already pending is newer and wins.
    if (buildingIndex_ != NONE && pendingIndex_ == NONE)
        pendingIndex_ = buildingIndex_; // asked for again among the new content
    stopWaiting();
    if (pendingIndex_ == NONE)
        setSelectedIndex(0);
    else
        invalidateProperties();
    Q_EMIT contentChanged();
}

Screen* CBViewStack::getContentAt(int index) const
{
    return index >= 0 && index < std::ssize(content_) ? content_[static_cast<std::size_t>(index)] : nullptr;
}

void CBViewStack::setSelectedIndex(int index)
{
    const int former = selectedIndex();
    // Selecting the current target cancels what is pending: with 2 on show and 4 pending,
    // selecting 2 leaves NONE, and the commit already posted then does nothing.
    pendingIndex_ = index == target() ? NONE : index;
    markLeaving();
    if (selectedIndex() == former)
        return;
    invalidateProperties();
    Q_EMIT selectedIndexChanged();
}

void CBViewStack::setSelectedChild(const Screen* screen)
{
    const auto found = std::ranges::find(content_, screen);
    if (screen != selectedChild() && found != content_.end())
        setSelectedIndex(static_cast<int>(found - content_.begin()));
}

void CBViewStack::invalidateProperties()
{
    scheduler().post(this, [this] { commitProperties(); });
}

void CBViewStack::commitProperties()
{
    // Returns before the exchange, so an index selected while there is no content stays pending
    // until setContent() posts another commit.
    if (content_.empty())
        return;
    beginSwitch(std::exchange(pendingIndex_, NONE));
    markLeaving();
}

void CBViewStack::beginSwitch(int index)
{
    Screen* const entering = getContentAt(index);
    // An index outside the content is dropped here, and a view already under way is left to
    // finish.
    if (!entering || index == buildingIndex_)
        return;
    stopWaiting();
    if (index == shownIndex_) // asked for again while another view was being built
        return;
    if (!viewsHeld_ && entering->lacksView())
        waitForView(index);
    else
        switchTo(index);
}

void CBViewStack::waitForView(int index)
{
    Screen* const entering = getContentAt(index);
    buildingIndex_ = index;
    // The switch comes on a turn of its own, after the last slice of the view.
    waitingForView_ = connect(entering, &Screen::viewBuilt, this, [this, entering] {
        scheduler().post(this, [this, entering] { viewBuiltHandler(entering); });
    });
    // The connection above comes first, so that a view completed within buildView() is not missed.
    entering->setSize(size());
    entering->buildView();
}

void CBViewStack::stopWaiting()
{
    buildingIndex_ = NONE;
    disconnect(waitingForView_);
}

void CBViewStack::viewBuiltHandler(const Screen* screen)
{
    // The wait may have been dropped or moved to another screen since this call was posted. With
    // NONE the lookup gives null, which matches no screen.
    if (getContentAt(buildingIndex_) != screen)
        return;
    const int index = buildingIndex_;
    stopWaiting();
    switchTo(index);
}

void CBViewStack::switchTo(int index)
{
    Screen* const leaving = selectedChild();
    const int oldIndex = std::exchange(shownIndex_, index);
    Screen* const entering = selectedChild();

    if (leaving) {
        leaving->setParentItem(nullptr);
        leaving->setLeaving(false); // for its next time
    }
    entering->enter(*this, !viewsHeld_);
    Q_EMIT selectedChildChanged();
    Logging::debug("CBViewStack.indexChangeHandler(): Old index=", oldIndex, ", new index=", index);
    Q_EMIT indexChanged(oldIndex, index);

    if (leaving)
        leaving->notifyHidden();
    entering->notifyShown();
    // Looked up again, since the signals and notifications above may have led to another switch.
    if (Screen* shown = selectedChild(); shown && !viewsHeld_)
        CachedPainting::paintAhead(*shown, CachedPainting::LARGE_AREA); // a turn before the first frame
}

void CBViewStack::paintAhead(Screen& screen) const
{
    // Long before the page is shown, as a rule: the pages that start-up passes through are built after it.
    if (window())
        CachedPainting::paintAhead(screen, 0, window());
}

void CBViewStack::markLeaving()
{
    // With 1 on show, selecting 3 marks it as leaving and selecting 1 again takes that back. An
    // index outside the content never marks it, as no switch would follow.
    if (Screen* shown = selectedChild())
        shown->setLeaving(getContentAt(selectedIndex()) && selectedIndex() != shownIndex_);
}

void CBViewStack::setViewsHeld(bool held)
{
    viewsHeld_ = held;
    if (Screen* screen = selectedChild(); screen && !held) {
        screen->buildViewNow(); // a page on show has nothing to wait behind
        CachedPainting::paintAhead(*screen, CachedPainting::LARGE_AREA);
    }
}

void CBViewStack::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (Screen* screen = selectedChild())
        screen->setSize(size());
}

} // namespace spincup
