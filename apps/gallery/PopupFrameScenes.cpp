/*
 * Pictures the plain popups for errors, a lost connection, a message and free content. They open
 * on a bare PopupStage without the whole application.
 */
#include "Gallery.h"

#include "popups/frame/notices/MessagePopups.h"
#include "server/model/MainModel.h"
#include "support/popups/PopupStage.h"

namespace spincup {
namespace {

const Gallery::Entry popups("popup-frame", [](Gallery& gallery) {
    PopupStage stage({1280, 800});
    const auto save = [&](const QString& name) {
        // The zoom has to end before the grab, or the popup would be caught at part of its size.
        stage.finishZoom();
        gallery.expect(stage.isShown("popup"), name);
        gallery.save("popups/" + name, stage.grab());
        // Closed at once, so that the next popup stands alone.
        KVNPopupManager::closeCurrentPopup();
    };

    mainModel().errorPopup().show("tourneySpin_500");
    save("error");
    mainModel().errorPopup().showConnectionLost("getAccount_Client.Error.MessageSend");
    save("connection-lost");
    openPopup<GenericMsgPopupFB>(
        "The servers will rest for ten minutes at midnight. Your tournaments are safe.");
    save("message");
    openPopup<SpincupGenericContentPopupFB>(stage.showQml(R"(Panel {
        width: 420; height: 200; styleName: "card purple"
        DisplayLabel { anchors.centerIn: parent; styleName: "displayGold"; text: "Any content" }
    })"));
    save("content");
});

} // namespace
} // namespace spincup
