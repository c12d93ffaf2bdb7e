#pragma once

#include "popups/frame/notices/InfoPopups.h"
#include "popups/tournament/content/PopupContent.h"

namespace spincup {

/// A framed popup that is told by a description. Its close handler runs after any close, once the window has
/// gone; what OK sets off comes after that.
class NoticePopup : public SpincupInfoPopup {
    Q_OBJECT

public:
    using CloseHandler = std::function<void()>;

protected:
    enum class Buttons { OK, OK_CANCEL, CANCEL_OK };

    struct Notice {
        QString header;
        Buttons buttons = Buttons::OK;
        Milliseconds timeout = 10s;
        PopupContent content;
    };

    explicit NoticePopup(Notice notice, CloseHandler externalCloseHandler = {});

    void popupOpen() override;
    void popupClose() override;
    void okHandler() override;
    virtual void showContent() { notice_.content.showIn(*popup_); }
    /// The player has pressed OK, and the popup has closed.
    virtual void accepted() {}

private:
    void addButtons();

    Notice notice_;
    CloseHandler externalCloseHandler_;
};

} // namespace spincup
