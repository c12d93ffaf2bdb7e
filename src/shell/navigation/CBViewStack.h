#pragma once

#include "screens/base/Screen.h"

#include <vector>

namespace spincup {

/// Keeps only the selected screen in the tree, and tells the screens when they come and go.
/// A selection takes effect on the next turn of the loop, so that requests made together are one switch. A
/// screen whose view is still to be built is shown once the view is complete; until then the screen before it
/// stays, and a later selection takes the place of the one that waits. A view that is no longer waited for is
/// finished all the same, and kept for the screen's next time. From the moment another screen is selected,
/// the one on show takes no input, since what it shows may no longer hold.
class CBViewStack : public QQuickItem {
    Q_OBJECT

public:
    static constexpr int NONE = -1;

    using QQuickItem::QQuickItem;

    /// The screens in index order. They stay their owner's.
    const std::vector<Screen*>& content() const { return content_; }
    void setContent(std::vector<Screen*> content);
    Screen* getContentAt(int index) const;

    /// The index that is waited for, else the one shown.
    int selectedIndex() const { return pendingIndex_ == NONE ? target() : pendingIndex_; }
    void setSelectedIndex(int index);

    Screen* selectedChild() const { return getContentAt(shownIndex_); }
    /// The index of the screen on show, `NONE` before the first.
    int shownIndex() const { return shownIndex_; }
    void setSelectedChild(const Screen* screen);

    /// Carries out a waiting switch now, or begins to build the view that it waits for.
    void commitProperties();

    /// While the views are held, a screen that is selected builds none; when they are let go, the one that is
    /// selected then builds its own. For a time when nothing could show them.
    void setViewsHeld(bool held);

Q_SIGNALS:
    void contentChanged();
    void selectedIndexChanged();
    void selectedChildChanged();
    void indexChanged(int oldIndex, int newIndex);

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void invalidateProperties();
    /// The screen being built for, else the one shown.
    int target() const { return buildingIndex_ == NONE ? shownIndex_ : buildingIndex_; }
    void beginSwitch(int index);
    void waitForView(int index);
    void stopWaiting();
    void viewBuiltHandler(const Screen* screen);
    void switchTo(int index);
    /// Begins the paintings of a screen whose view is complete, for this window although it is not shown in
    /// it yet.
    void paintAhead(Screen& screen) const;
    /// Whether the screen on show is on its way out.
    void markLeaving();

    std::vector<Screen*> content_;
    int shownIndex_ = NONE;
    int pendingIndex_ = NONE;
    int buildingIndex_ = NONE;
    QMetaObject::Connection waitingForView_;
    Watches paintingAhead_;
    bool viewsHeld_ = false;
};

} // namespace spincup
