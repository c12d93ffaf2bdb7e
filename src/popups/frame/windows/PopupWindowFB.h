#pragma once

#include "platform/runtime/Observable.h"
#include "popups/frame/windows/PopupWindow.h"

namespace spincup {

/// The frame of the text popups: a header, a content that fills its area, and a row of buttons.
class PopupWindowFB : public PopupWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, headerText, setHeaderText, {})
    /// The picture in the lower left corner.
    SPINCUP_PROPERTY(QString, emblem, setEmblem, "ui/icons/trophy-gold.png")
    /// The direction of the shading behind the content, in degrees.
    SPINCUP_PROPERTY(int, contentBoxAngle, setContentBoxAngle, 90)

public:
    static constexpr int POPUP_WIDTH = 800;
    static constexpr int POPUP_HEIGHT = 600;
    static constexpr int POPUP_BUTTON_HEIGHT = 60;

    PopupWindowFB();

    /// Appends a button to the row. It is disabled; the caller gives it its width and its handler.
    PopupButton* addButton(const QString& newLabel, const QString& buttonStyle = "popupButton");
    PopupButton* addGfxCloseButton();

    void destroy() override;

private:
    QQuickItem& contentContainer() override { return part("contentContainer"); }
    void completeHandler() override { startZoom(); }
    void layOutContent() override { content()->setSize(contentContainer().size()); }
    QQuickItem& part(const char* name) const;

    QQuickItem* frame_;
};

} // namespace spincup
