#pragma once

#include "screens/base/Screen.h"

#include <vector>

namespace spincup {

/// Keeps only the selected screen in the tree, and tells the screens when they come and go.
/// A selection takes effect on the next turn of the loop, so that requests made together are one switch.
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
    int selectedIndex() const { return pendingIndex_ == NONE ? shownIndex_ : pendingIndex_; }
    void setSelectedIndex(int index);

    Screen* selectedChild() const { return getContentAt(shownIndex_); }
    void setSelectedChild(const Screen* screen);

    /// Carries out a waiting switch now.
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
    void switchTo(int index);

    std::vector<Screen*> content_;
    int shownIndex_ = NONE;
    int pendingIndex_ = NONE;
    bool viewsHeld_ = false;
};

} // namespace spincup
