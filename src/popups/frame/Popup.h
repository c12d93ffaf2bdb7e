#pragma once

#include "core/IKVNPopup.h"
#include "platform/runtime/Timer.h"
#include "popups/frame/KVNPopupManager.h"
#include "popups/frame/PopupOverlay.h"
#include "popups/frame/windows/PopupMCWindowFB.h"
#include "popups/frame/windows/PopupWindowFB.h"

namespace spincup {

/// The life cycle of every popup: it opens a window, and closes it on a click, a time-out or a request.
/// The popup is also the view model of its content.
class Popup : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool isOpen() const { return window_ != nullptr; }

    /// Runs `popupOpen`, unless the popup is open.
    void open();
    /// Runs `popupClose` if the popup is open, and is not closing already.
    Q_INVOKABLE void close();

Q_SIGNALS:
    /// After `popupClose`.
    void closed();

protected:
    /// Makes the window, fills it and starts the time-out.
    virtual void popupOpen() = 0;
    /// Runs after `popupOpen`, if the popup is still open.
    virtual void popupOpened() {}
    /// Stops the time-out and ends the window. An override lets go of what it has added, calls this, and then
    /// does whatever follows on a close of any kind.
    virtual void popupClose();
    virtual void timeoutHandler();

    /// Makes a frameless window over the whole application; null while there is no application.
    PopupMCWindowFB* openOverlayWindow(PopupOverlay::Modality modality);
    /// Calls `timeoutHandler` after `popupTimeout_`, counted from now.
    void startTimeout();
    /// Whether there is an application to show a window on. If not, that is logged.
    bool hasParent() const;
    /// Logs "Class:operation(): ".
    void trace(const char* operation, const char* remark = "") const;

    template <typename Window>
    Window* makeWindow()
    {
        auto* window = new Window;
        window->setParent(this);
        window_ = window;
        return window;
    }
    virtual void takeDown(PopupWindow& window);

    Milliseconds popupTimeout_ = 10s;
    Timer timer_;

private:
    PopupWindow* window_ = nullptr;
    bool isClosing_ = false;
};

/// A popup whose window stands on the popup stack.
class StackedPopup : public Popup, public IKVNPopup {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void close() final { Popup::close(); }

protected:
    /// The window goes on the stack at once, and comes on screen once `popupOpen` has filled it, so that the
    /// stack knows by then whether its content is still being built.
    PopupWindowFB* openFramedWindow();
    PopupMCWindowFB* openFramelessWindow(QSizeF size);

private:
    void popupOpened() final;
    void takeDown(PopupWindow& window) final;

    QPointer<PopupWindowFB> filling_;
};

/// Makes a popup and opens it. It ends after it has closed, so hold it by `QPointer`, if at all.
template <std::derived_from<Popup> T, typename... Arguments>
T* openPopup(Arguments&&... arguments)
{
    auto* popup = new T(std::forward<Arguments>(arguments)...);
    popup->setParent(&KVNPopupManager::getInstance());
    QObject::connect(popup, &Popup::closed, popup, &QObject::deleteLater);
    popup->open();
    return popup;
}

} // namespace spincup
