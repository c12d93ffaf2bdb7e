#pragma once

#include <QQuickItem>

namespace spincup {

/// Shows windows over the whole application, outside the popup stack: the screens stay where they are.
class PopupOverlay {
public:
    enum class Modality { MODELESS, MODAL };

    PopupOverlay() = delete;

    /// The scaled main view, in which the popup container lies. Null until there is one.
    static QQuickItem* application();

    /// A modal window dims what lies behind it, and keeps the pointer from it.
    static void addPopUp(QQuickItem& window, Modality modality);
    /// Also after the application has been resized.
    static void centerPopUp(QQuickItem& window);
    static void removePopUp(QQuickItem& window);
};

} // namespace spincup
