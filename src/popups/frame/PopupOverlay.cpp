/*
 * Gives each window an overlay layer of its own on the main view. The layer lasts as long as the
 * window stays in it, so removePopUp only has to take the window out.
 */
#include "popups/frame/PopupOverlay.h"

#include "popups/frame/KVNPopupManager.h"
#include "server/model/MainModel.h"
#include "widgets/view/Views.h"

namespace spincup {

QQuickItem* PopupOverlay::application()
{
    const QQuickItem* container = mainModel().popupContainer();
    return container ? container->parentItem() : nullptr;
}

void PopupOverlay::addPopUp(QQuickItem& window, Modality modality)
{
    if (!application())
        return;
    QQuickItem* layer =
        createView("Spincup.Popups/OverlayLayer", application(), {{"modal", modality == Modality::MODAL}});
    window.setParentItem(layer);
    // Connected after the window has entered the layer; earlier, that very change of parent would
    // end the layer.
    QObject::connect(&window, &QQuickItem::parentChanged, layer, [layer] {
        layer->setVisible(false);
        layer->deleteLater();
    });
}

void PopupOverlay::centerPopUp(QQuickItem& window)
{
    // The layer is found as the window's parent, so addPopUp has to come first.
    const QQuickItem* layer = window.parentItem();
    if (!layer)
        return;
    const auto centre = [layer, &window] { centerIn(*layer, window); };
    QObject::connect(layer, &QQuickItem::widthChanged, &window, centre);
    watch(layer, &QQuickItem::heightChanged, &window, centre);
}

void PopupOverlay::removePopUp(QQuickItem& window)
{
    window.setParentItem(nullptr);
}

} // namespace spincup
