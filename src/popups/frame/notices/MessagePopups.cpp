/*
 * Holds two popups: a framed one for a text, and one that shows a given item in an overlay window,
 * outside the popup stack. Both set their time-out in the constructor, because startTimeout reads
 * it during popupOpen.
 */
#include "popups/frame/notices/MessagePopups.h"

#include "platform/runtime/Logging.h"

#include <QMetaMethod>

namespace spincup {
namespace {

constexpr auto DEFAULT_HEADER = "Info";
constexpr auto MSG_POPUP_TIMEOUT_SECS = 20s;
constexpr auto POPUP_TIMEOUT_SECS = 200s;

} // namespace

GenericMsgPopupFB::GenericMsgPopupFB(QString msg, const QString& header)
    : msg_(std::move(msg)), header_(header.isEmpty() ? DEFAULT_HEADER : header)
{
    popupTimeout_ = MSG_POPUP_TIMEOUT_SECS;
}

void GenericMsgPopupFB::popupOpen()
{
    InfoPopupFB::popupOpen();
    popup_->setHeaderText(header_);
    popup_->setEmblem("ui/icons/megaphone.png");
    popup_->addContent("Spincup.Popups/GenericMsgPopupContentFB", this);
}

SpincupGenericContentPopupFB::SpincupGenericContentPopupFB(QQuickItem* content, QPointF point,
                                                           CloseCallback closeCallBack)
    : popupContent_(content), point_(point), closeCallBack_(std::move(closeCallBack))
{
    // This sets the QObject parent, which decides ownership; what the item is drawn in is its
    // parent item, a separate matter.
    content->setParent(this);
    popupTimeout_ = POPUP_TIMEOUT_SECS;
}

void SpincupGenericContentPopupFB::popupOpen()
{
    PopupMCWindowFB* window = openOverlayWindow(PopupOverlay::Modality::MODELESS);
    if (!window) {
        Logging::debug("SpincupGenericContentPopupFB:popupOpen(): Cannot open popup, invalid parent");
        // No window has been made, so isOpen() stays false and open() does not go on to
        // popupOpened.
        return;
    }
    window->setOpenSound("ui/sounds/popup_content_open.ogg");
    window->setPosition(point_);
    window->setSize(PopupOverlay::application()->size());
    popupContent_->setPosition({0, 0});
    window->addContent(popupContent_);
    closeOnDoubleClick();
    PopupOverlay::centerPopUp(*window);
    window->addDropShadow();
    window->initHandler();
    startTimeout();
}

void SpincupGenericContentPopupFB::closeOnDoubleClick()
{
    // The content may be of any type, so the signal is looked up by name at run time. Content
    // without `doubleClicked` connects nothing and leaves the closing to the time-out or a call of
    // close().
    const QMetaObject* type = popupContent_->metaObject();
    for (int i = 0; i < type->methodCount(); ++i) {
        if (type->method(i).name() == "doubleClicked")
            connect(popupContent_, type->method(i), this,
                    metaObject()->method(metaObject()->indexOfMethod("close()")));
    }
}

void SpincupGenericContentPopupFB::popupClose()
{
    // The base runs first, so the callback finds the popup no longer open; `closed` is emitted
    // after it.
    Popup::popupClose();
    if (closeCallBack_)
        closeCallBack_(*this);
}

} // namespace spincup
