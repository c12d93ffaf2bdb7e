#pragma once

#include "popups/frame/windows/PopupWindow.h"

namespace spincup {

/// A window without a frame, for a picture or a clip. It stays hidden until its owner has called
/// `initHandler`.
class PopupMCWindowFB : public PopupWindow {
    Q_OBJECT

public:
    static constexpr int DEFAULT_POPUP_WIDTH = 686;
    static constexpr int DEFAULT_POPUP_HEIGHT = 476;

    PopupMCWindowFB();

    /// The content is in place.
    void initHandler();

    /// A button on the window itself, enabled.
    PopupButton* addButton(const QString& label, const QString& styleName, const QRectF& place);

    /// The shadow of a rounded card as large as the content, or as the window if the content has no size.
    /// It takes the place of any earlier one.
    void addDropShadow(double distance = 10, double angle = 45, QRgb color = 0, double alpha = 0.5);

    void destroy() override;

private:
    QQuickItem& contentContainer() override { return *contentContainer_; }
    void completeHandler() override;
    void layOutContent() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void startAnim();

    QQuickItem* contentContainer_;
    QPointer<QQuickItem> shadow_;
    bool contentReady_ = false;
    bool containerReady_ = false;
};

} // namespace spincup
