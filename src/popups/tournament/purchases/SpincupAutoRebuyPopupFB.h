#pragma once

#include "core/values/AmountVO.h"
#include "popups/frame/Popup.h"

namespace spincup {

/// A short note of the credits that an automatic play-on adds. It lies over the running game, outside the
/// popup stack.
class SpincupAutoRebuyPopupFB : public Popup {
    Q_OBJECT

public:
    static constexpr int POPUP_WIDTH = 243;
    static constexpr int POPUP_HEIGHT = 133;
    static constexpr auto POPUP_TIMEOUT_SECS = 2s;

    /// `point` is its top left corner, in the coordinates of the application's window.
    SpincupAutoRebuyPopupFB(AmountVO credits, QPointF point, std::function<void()> closeCallBack = {});

private:
    void popupOpen() override;
    void popupClose() override;
    void timeoutHandler() override;

    AmountVO credits_;
    QPointF point_;
    std::function<void()> closeCallBack_;
};

} // namespace spincup
