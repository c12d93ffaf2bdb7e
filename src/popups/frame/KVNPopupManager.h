#pragma once

#include "core/IKVNPopup.h"
#include "platform/runtime/Observable.h"

#include <QPointer>
#include <QQuickItem>

#include <deque>

namespace spincup {

/// The stack of popup windows. Only the newest is on screen, and the screens are hidden while there is one.
/// A window whose content is still being built comes on screen once the content is complete; until then
/// what was on screen stays there, and takes no input. Popups that own themselves are its children.
class KVNPopupManager : public QObject {
public:
    using WindowKind = std::function<QQuickItem*()>;

    static KVNPopupManager& getInstance();

    static bool isActive();
    /// Covered popups count too.
    static bool isTypeOpen(PopupType type);

    /// These push a window, which stays its maker's, and return it. `popupLogic` may be null.
    static QQuickItem* createPopup(const WindowKind& kind, QSizeF size, IKVNPopup* popupLogic);
    static QQuickItem* addPopup(QQuickItem* popup, QSizeF size, IKVNPopup* popupLogic);

    /// Asks the top popup to close. False when there is nobody to ask.
    static bool closeCurrentPopup();
    static void removePopup(QQuickItem* popup);
    static void centerPopup(QQuickItem* popup);

private:
    friend class ProcessScope;

    struct Entry {
        QQuickItem* window;
        IKVNPopup* logic;
    };

    KVNPopupManager();

    /// Shows the top window in place of those below it, unless it is still being built.
    void bringUpTop();
    void showPopup(QQuickItem& popup);
    void hidePopup(QQuickItem& popup);
    void coverWhileBuilding();
    bool isCovering() const;
    void forget(const QObject* window);
    bool showsAny(const QQuickItem& container) const;

    /// Newest first.
    std::deque<Entry> popups_;
    Watches centring_;
    /// In the popup container, and owned by it.
    QPointer<QQuickItem> shield_;
};

/// Centres `item` in `container`; one that is too large juts out on both sides.
void centerIn(const QQuickItem& container, QQuickItem& item);

} // namespace spincup
