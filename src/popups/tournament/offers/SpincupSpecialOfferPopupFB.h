#pragma once

#include "core/values/Products.h"
#include "popups/frame/Popup.h"

namespace spincup {

/// Shows the picture of an offer with a button that accepts it. If there is no picture, it closes unseen.
class SpincupSpecialOfferPopupFB : public StackedPopup {
    Q_OBJECT

public:
    static constexpr Milliseconds LOAD_TIMEOUT = 15s;

    explicit SpincupSpecialOfferPopupFB(std::optional<FbCreditGameCurrencyProductVO> offer,
                                        std::function<void()> closeCallBack = {});

    PopupType popupType() const override { return PopupType::QRB_SPECIAL_OFFER_POPUP; }

private:
    void popupOpen() override;
    void popupClose() override;

    void loadOfferImage();
    void initPopup();
    void complete(const QImage& picture);
    void addButtons();
    void loadFailed(const char* operation, const QString& details);
    void acceptHandler();
    void closeHandler();

    std::optional<FbCreditGameCurrencyProductVO> offerData_;
    std::function<void()> closeCallBack_;
    PopupMCWindowFB* popup_ = nullptr;
};

} // namespace spincup
