/*
 * Sets one deadline as each frame begins to synchronize, which the window's items then share while
 * they wait for pictures.
 */
#include "platform/clips/FrameBudget.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace spincup {

FrameBudget::FrameBudget(QQuickWindow& window) : QObject(&window)
{
    // The signal can come from the rendering thread, where a queued call would set the deadline
    // too late for this frame.
    connect(
        &window, &QQuickWindow::beforeSynchronizing, this,
        [this] { deadline_ = std::chrono::steady_clock::now() + WAIT; }, Qt::DirectConnection);
}

FrameBudget& FrameBudget::of(QQuickWindow& window)
{
    auto* budget = window.findChild<FrameBudget*>({}, Qt::FindDirectChildrenOnly);
    return budget ? *budget : *new FrameBudget(window);
}

bool FrameBudget::isShown(const Picture& picture, Picture::Detail detail, QQuickItem& item, bool waits)
{
    if (waits ? picture.isMadeBy(deadline_, detail) : picture.isMade(detail))
        return true;
    picture.prepare(detail);
    picture.whenMade(detail, item, [&item] { item.update(); });
    return false;
}

} // namespace spincup
