#pragma once

#include "platform/clips/Picture.h"

#include <QObject>

#include <chrono>

class QQuickItem;
class QQuickWindow;

namespace spincup {

/// How long a window's frame may wait, in all, for pictures that are still being made. An item whose picture
/// is not made in time keeps what it shows, and is updated once the picture is made, so that a later frame
/// shows it.
class FrameBudget : public QObject {
    Q_OBJECT

public:
    /// Enough for the small pictures that a frame begins side by side, and short of a frame's time.
    static constexpr std::chrono::milliseconds WAIT{3};

    /// The first call for a window, which comes when an item enters it, must be on the window's thread.
    static FrameBudget& of(QQuickWindow& window);

    /// Whether the item that shows `picture` can show it in this frame, waiting for it only as long as the
    /// frame's budget lasts if `waits`. If not, `item` is updated once it is made. For the rendering thread.
    bool isShown(const Picture& picture, Picture::Detail detail, QQuickItem& item, bool waits = true);

private:
    explicit FrameBudget(QQuickWindow& window);

    std::chrono::steady_clock::time_point deadline_;
};

} // namespace spincup
