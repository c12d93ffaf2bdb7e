/*
 * Loads an offer's picture behind a small spinner window, then turns that same window into the
 * offer itself. Opening starts the load and a time limit for it; success leads to complete, which
 * resizes the window, adds the buttons and starts the popup's own timeout. A missing offer, a bad
 * address, a failed load or a late one all end in close. Whatever the way out, popupClose runs the
 * caller's callback last.
 */
#include "popups/tournament/offers/SpincupSpecialOfferPopupFB.h"

#include "platform/http/Loading.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/Folders.h"
#include "server/bridge/KVNPublisher.h"
#include "widgets/pictures/SmoothImage.h"
#include "widgets/view/Views.h"

#include <QFileInfo>

namespace spincup {
namespace {

constexpr auto POPUP_TIMEOUT_SECS = 30s;
constexpr int SPINNER_SIZE = 55;
constexpr int POPUP_BUTTON_OFFSET_X = -49;
constexpr QSizeF ACCEPT_BUTTON_SIZE{240, 100};
constexpr int ACCEPT_BUTTON_MARGIN = 15;

struct OfferPicture {
    QString address;
    qreal ratio = 1;
};

/// A picture is shown pixel for pixel, unless a sharper one of twice the pixels each way lies beside it on
/// this device, named as Qt names such pictures: "offer@2x.png" for "offer.png". Ours come that way.
OfferPicture sharpestOf(const QString& address)
{
    const qsizetype dot = address.lastIndexOf('.');
    const bool hasExtension = dot > address.lastIndexOf('/');
    const QString sharper =
        hasExtension ? concat(address.left(dot), "@2x", address.mid(dot)) : address + "@2x";
    const OptionalText path = Folders::getInstance().localPath(sharper);
    // The sharper name is only a guess, so it is used only if a file really lies there; otherwise
    // the plain address is loaded at ratio 1.
    if (path && !path->isEmpty() && QFileInfo(*path).isFile())
        return {sharper, 2};
    return {address};
}

} // namespace

SpincupSpecialOfferPopupFB::SpincupSpecialOfferPopupFB(std::optional<FbCreditGameCurrencyProductVO> offer,
                                                       std::function<void()> closeCallBack)
    : offerData_(std::move(offer)), closeCallBack_(std::move(closeCallBack))
{
    popupTimeout_ = POPUP_TIMEOUT_SECS;
}

void SpincupSpecialOfferPopupFB::popupOpen()
{
    popup_ = makeWindow<PopupMCWindowFB>();
    popup_->setOpenSound("ui/sounds/special_offer.ogg");
    if (offerData_)
        loadOfferImage();
    else
        close();
}

void SpincupSpecialOfferPopupFB::loadOfferImage()
{
    const OptionalText address = offerData_->imageAddress();
    // An address can be missing although the offer names a url, so the two cases are checked apart
    // and logged differently.
    if (offerData_->image_url.value_or("").isEmpty()) {
        Logging::error("SpincupSpecialOfferPopupFB.loadOfferImage(): No url specified");
        return close();
    }
    if (!address)
        return loadFailed("onSecurityError", "The picture is not in the application's folder");
    Logging::debug("SpincupSpecialOfferPopupFB.getDownloadUrl(): url=", address);
    const OfferPicture picture = sharpestOf(*address);
    loadPicture(picture.address, this, [this, ratio = picture.ratio](LoadedPicture loaded) {
        // The ratio sets the size on screen: an 800 by 600 picture at ratio 2 takes up 400 by 300.
        loaded.image.setDevicePixelRatio(ratio);
        // The answer may come after the popup has closed, for instance once the time limit has
        // passed. It is then dropped, since popup_ is already null.
        if (isOpen() && loaded.ok())
            complete(loaded.image);
        else if (isOpen())
            loadFailed("onIOError", loaded.errorText);
    });
    timer_.startOnce(LOAD_TIMEOUT, [this] { loadFailed("onIOError", "Timed out"); });
    initPopup();
}

/// A frameless window waits unseen and small for its zoom, which would hide the spinner.
void SpincupSpecialOfferPopupFB::initPopup()
{
    KVNPopupManager::addPopup(popup_, {SPINNER_SIZE, SPINNER_SIZE}, this);
    popup_->addContent(
        createView("Spincup.Widgets/BusyIndicator", popup_,
                   {{"objectName", "spinner"}, {"width", SPINNER_SIZE}, {"height", SPINNER_SIZE}}));
    popup_->setScale(1);
    popup_->setVisible(true);
}

// The order matters: the window takes the picture's size before it is centred, and addButtons
// works out its positions from that size.
void SpincupSpecialOfferPopupFB::complete(const QImage& picture)
{
    auto* content = new SmoothImage;
    content->setSource(picture);
    popup_->setVisible(false);
    popup_->removeContent();
    popup_->setSize(picture.deviceIndependentSize());
    KVNPopupManager::centerPopup(popup_);
    popup_->addContent(content);
    addButtons();
    popup_->addDropShadow();
    popup_->initHandler();
    startTimeout();
}

void SpincupSpecialOfferPopupFB::addButtons()
{
    using Self = SpincupSpecialOfferPopupFB;
    // Centres the button near the lower edge: in a window of 400 by 300 its corner is at x = (400
    // - 240) / 2 = 80 and y = 300 - 100 - 15 = 185. The close button's x is 400 - 49 = 351.
    const QPointF acceptAt((popup_->width() - ACCEPT_BUTTON_SIZE.width()) / 2,
                           popup_->height() - ACCEPT_BUTTON_SIZE.height() - ACCEPT_BUTTON_MARGIN);
    const bool isGold = offerData_->virtual_currency == Currency::GOLD;
    popup_->addGfxCloseButton(popup_->width() + POPUP_BUTTON_OFFSET_X, "popupCloseGfxButton")
        ->onClick(this, &Self::closeHandler);
    popup_
        ->addButton("Buy", isGold ? "popupGoldGfxButton" : "popupCashGfxButton",
                    {acceptAt, ACCEPT_BUTTON_SIZE})
        ->onClick(this, &Self::acceptHandler);
}

void SpincupSpecialOfferPopupFB::loadFailed(const char* operation, const QString& details)
{
    Logging::error("SpincupSpecialOfferPopupFB.", operation,
                   "(): Load failed, probably because of an invalid url. Details: ", details);
    close();
}

// The purchase is only handed on here. The popup closes straight afterwards, and the callback is
// not told whether the player accepted or declined.
void SpincupSpecialOfferPopupFB::acceptHandler()
{
    const int productId = offerData_->fbCreditProductId;
    const QString type = offerData_->virtual_currency == Currency::CASH
                             ? KVNPublisher::PRODUCT_TYPE_GAME_CASH
                             : KVNPublisher::PRODUCT_TYPE_GAME_GOLD;
    KVNPublisher::publishBuyProductFromFBCredits(productId, type);
    Logging::debug("SpincupSpecialOfferPopupFB:acceptHandler(): Regular product selected: ", productId,
                   ", type: ", type);
    close();
}

void SpincupSpecialOfferPopupFB::closeHandler()
{
    trace("closeHandler");
    close();
}

void SpincupSpecialOfferPopupFB::popupClose()
{
    // popup_ is a plain pointer that does not clear itself, so it is dropped before the base
    // closes the popup.
    popup_ = nullptr;
    StackedPopup::popupClose();
    if (closeCallBack_)
        closeCallBack_();
}

} // namespace spincup
