/*
 * Keeps the windows newest first and decides which of them hangs in the main model's popup
 * container. A push or a removal changes the stack and then calls bringUpTop for whatever is in
 * front. A front window that is still being built leaves the screen as it is, under a shield,
 * until its signals call bringUpTop again. Being on screen means having the container as parent
 * item, which is what showsAny tests.
 */
#include "popups/frame/KVNPopupManager.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"
#include "popups/frame/windows/PopupWindow.h"
#include "server/model/MainModel.h"
#include "widgets/paint/CachedPainting.h"
#include "widgets/view/InputShield.h"

#include <algorithm>
#include <ranges>

namespace spincup {
namespace {

bool isValid(const QQuickItem* popup, const char* operation)
{
    if (!popup)
        Logging::error("KVNPopupManager.", operation, "(): Invalid Popup.");
    return popup != nullptr;
}

QQuickItem* popupContainer(const char* operation)
{
    QQuickItem* container = mainModel().popupContainer();
    if (!container)
        Logging::debug("KVNPopupManager.", operation, "(): The popup has no valid parent container");
    return container;
}

void setScreensVisible(bool visible)
{
    if (QQuickItem* screens = mainModel().mainContainer())
        screens->setVisible(visible);
}

// An item that is not a PopupWindow counts as built, so it is shown as soon as it is pushed.
bool isBuilding(const QQuickItem& popup)
{
    const auto* window = qobject_cast<const PopupWindow*>(&popup);
    return window && window->isBuilding();
}

} // namespace

KVNPopupManager::KVNPopupManager()
{
    Logging::debug("KVNPopupManager()");
}

KVNPopupManager& KVNPopupManager::getInstance()
{
    return ProcessScope::instance<KVNPopupManager>();
}

bool KVNPopupManager::isActive()
{
    return !getInstance().popups_.empty();
}

bool KVNPopupManager::isTypeOpen(PopupType type)
{
    return std::ranges::any_of(getInstance().popups_, [&](const Entry& entry) {
        return entry.logic && entry.logic->popupType() == type;
    });
}

QQuickItem* KVNPopupManager::createPopup(const WindowKind& kind, QSizeF size, IKVNPopup* popupLogic)
{
    if (QQuickItem* popup = kind())
        return addPopup(popup, size, popupLogic);
    Logging::error("KVNPopupManager.createPopup(): Create failed.");
    return nullptr;
}

QQuickItem* KVNPopupManager::addPopup(QQuickItem* popup, QSizeF size, IKVNPopup* popupLogic)
{
    if (!popup) {
        Logging::error("KVNPopupManager.addPopup(): Add failed.");
        return nullptr;
    }
    KVNPopupManager& manager = getInstance();
    popup->setSize(size);
    // A window deleted without removePopup must leave the stack too, or its entry would hold a
    // dangling pointer.
    connect(popup, &QObject::destroyed, &manager, &KVNPopupManager::forget);
    if (auto* window = qobject_cast<PopupWindow*>(popup)) {
        // By the time a signal or the posted turn arrives, a newer window may be in front, or this
        // one may be off the stack, so the front is looked at again. A covered window that has
        // become complete waits for removePopup to bring it up.
        const auto bringUp = [window] {
            KVNPopupManager& manager = getInstance();
            if (isActive() && manager.popups_.front().window == window)
                manager.bringUpTop();
        };
        connect(window, &PopupWindow::filled, window, bringUp);
        // On a turn of its own, after the last slice of the content.
        connect(window, &PopupWindow::contentBuilt, window,
                [window, bringUp] { scheduler().post(window, bringUp); });
    }
    manager.popups_.push_front({popup, popupLogic});
    manager.bringUpTop();
    return popup;
}

bool KVNPopupManager::closeCurrentPopup()
{
    // Only the front entry is asked: if it has no logic the result is false, even when one below
    // has some.
    IKVNPopup* logic = isActive() ? getInstance().popups_.front().logic : nullptr;
    if (logic)
        logic->close();
    return logic != nullptr;
}

void KVNPopupManager::removePopup(QQuickItem* popup)
{
    if (!isValid(popup, "removePopup"))
        return;
    KVNPopupManager& manager = getInstance();
    // Forgotten first, so that bringUpTop finds the next window in front and showsAny no longer
    // counts this one.
    manager.forget(popup);
    if (isActive())
        manager.bringUpTop();
    manager.hidePopup(*popup);
}

void KVNPopupManager::centerPopup(QQuickItem* popup)
{
    if (!isValid(popup, "centerPopup"))
        return;
    if (const QQuickItem* container = popupContainer("centerPopup"))
        centerIn(*container, *popup);
}

void KVNPopupManager::bringUpTop()
{
    QQuickItem& top = *popups_.front().window;
    if (!isBuilding(top)) {
        // The top goes in before the others come out. showsAny then holds throughout, and
        // hidePopup does not turn the screens on again.
        showPopup(top);
        for (const Entry& below : popups_ | std::views::drop(1))
            hidePopup(*below.window);
    }
    coverWhileBuilding();
}

/// What stays on screen while the top window is being built is covered all the same: it takes no input.
void KVNPopupManager::coverWhileBuilding()
{
    const bool building = !popups_.empty() && isBuilding(*popups_.front().window);
    QQuickItem* container = popupContainer("coverWhileBuilding");
    // With nothing to cover and no shield from before, the container is left as it is.
    if (!container || (!building && !shield_))
        return;
    // The QPointer turns null with the delete, so the check below makes a new shield in the
    // present container.
    if (shield_ && shield_->parentItem() != container)
        delete shield_; // the application's view has been made anew
    if (!shield_) {
        shield_ = new InputShield(container);
        const auto fit = [this, container] { shield_->setSize(container->size()); };
        connect(container, &QQuickItem::widthChanged, shield_, fit);
        connect(container, &QQuickItem::heightChanged, shield_, fit);
        fit();
    }
    shield_->setVisible(building);
    container->setVisible(building || showsAny(*container));
}

bool KVNPopupManager::isCovering() const
{
    return shield_ && shield_->isVisible();
}

void KVNPopupManager::showPopup(QQuickItem& popup)
{
    QQuickItem* container = popupContainer("showPopup");
    if (!container)
        return;
    const auto centre = [container, &popup] { centerIn(*container, popup); };
    centre();
    centring_.clear();
    centring_.add(connect(container, &QQuickItem::widthChanged, &popup, centre));
    centring_.add(connect(container, &QQuickItem::heightChanged, &popup, centre));
    container->setVisible(true);
    popup.setParentItem(container);
    setScreensVisible(false);
    CachedPainting::paintAhead(popup, CachedPainting::LARGE_AREA);
}

void KVNPopupManager::hidePopup(QQuickItem& popup)
{
    QQuickItem* container = popupContainer("hidePopup");
    if (!container)
        return;
    if (popup.parentItem() == container)
        popup.setParentItem(nullptr);
    if (!showsAny(*container)) {
        // If window A closes while B above it is still being built, no window is left in the
        // container, but it stays visible for the shield while the screens come back.
        container->setVisible(isCovering());
        setScreensVisible(true);
    }
}

void KVNPopupManager::forget(const QObject* window)
{
    // On `destroyed` the object is no longer a QQuickItem, so only its address is compared. The
    // entry has to go before coverWhileBuilding reads the front.
    std::erase_if(popups_, [window](const Entry& entry) { return entry.window == window; });
    coverWhileBuilding();
}

/// Whether any stacked window is in `container`: none is while the only ones are still being built.
bool KVNPopupManager::showsAny(const QQuickItem& container) const
{
    return std::ranges::any_of(popups_,
                               [&](const Entry& entry) { return entry.window->parentItem() == &container; });
}

void centerIn(const QQuickItem& container, QQuickItem& item)
{
    // A container 1000 wide puts an item 600 wide at x = 200; one 500 wide puts it at x = -50.
    item.setPosition({(container.width() - item.width()) / 2, (container.height() - item.height()) / 2});
}

} // namespace spincup
