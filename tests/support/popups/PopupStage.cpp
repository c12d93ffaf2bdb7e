/*
 * Sets up a scene for popup tests from a piece of QML and hands its two containers to the main
 * model. The static helpers then move the shared scheduler by hand, first through the building of
 * a window's content and then through its zoom.
 */
#include "support/popups/PopupStage.h"

#include "popups/frame/InstallPopups.h"
#include "popups/frame/windows/PopupWindow.h"
#include "server/model/MainModel.h"

namespace spincup {

PopupStage::PopupStage(QSize size) : Stage(size)
{
    // The object names are the keys by which findChild looks up the containers below, so both
    // places must change together.
    const QQuickItem* application = showQml(R"(Item {
        anchors.fill: parent
        SpincupBgSkin { anchors.fill: parent }
        Item { objectName: "mainContainer"; anchors.fill: parent }
        Item { objectName: "popupContainer"; anchors.fill: parent; visible: false }
    })");
    installPopups();
    mainModel().setMainContainer(application->findChild<QQuickItem*>("mainContainer"));
    mainModel().setPopupContainer(application->findChild<QQuickItem*>("popupContainer"));
}

void PopupStage::finishZoom()
{
    finishBuilding(); // the zoom begins once the content is complete
    static_cast<SteppedScheduler&>(scheduler()).advanceFrames(PopupWindow::ZOOM_FRAMES);
}

void PopupStage::finishBuilding()
{
    static_cast<SteppedScheduler&>(scheduler()).advance(0ms);
}

} // namespace spincup
