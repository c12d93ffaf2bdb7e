#pragma once

#include "popups/frame/notices/InfoPopups.h"

namespace spincup {

/// Shows a text that the server has pushed.
class GenericMsgPopupFB : public InfoPopupFB {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString msgText MEMBER msg_ CONSTANT)

public:
    explicit GenericMsgPopupFB(QString msg, const QString& header = {});

    PopupType popupType() const override { return PopupType::GENERIC_MESSAGE_POPUP; }

private:
    void popupOpen() override;

    QString msg_;
    QString header_;
};

/// Shows any component over the whole application, until it is double-clicked or a long while has passed.
/// The component becomes the popup's; it reports a double click by a signal `doubleClicked`.
class SpincupGenericContentPopupFB : public Popup {
    Q_OBJECT

public:
    using CloseCallback = std::function<void(SpincupGenericContentPopupFB&)>;

    static constexpr int POPUP_X = 100;
    static constexpr int POPUP_Y = 100;

    explicit SpincupGenericContentPopupFB(QQuickItem* content, QPointF point = {POPUP_X, POPUP_Y},
                                          CloseCallback closeCallBack = {});

private:
    void popupOpen() override;
    void popupClose() override;
    void closeOnDoubleClick();

    QPointer<QQuickItem> popupContent_;
    QPointF point_;
    CloseCallback closeCallBack_;
};

} // namespace spincup
