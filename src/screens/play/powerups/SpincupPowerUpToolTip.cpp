#include "screens/play/powerups/SpincupPowerUpToolTip.h"

#include "popups/frame/PopupOverlay.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/view/Views.h"

#include <algorithm>

namespace spincup {
namespace {

constexpr QSizeF SIZE{256, 176};
/// From the item's corner to the tooltip's.
constexpr QPointF OFFSET{-174, 45};
/// The tooltip covers at least this much of the application's width.
constexpr double LEAST_SHARE = 0.25;
/// The straight part of the frame's top, on which the notch stands.
constexpr double NOTCH_LEAST = 36;
constexpr double NOTCH_MOST = 220;

} // namespace

SpincupPowerUpToolTip::SpincupPowerUpToolTip(SpincupPowerUp2Renderer& renderer, int powerUpID)
    : renderer_(renderer),
      background_(SpincupPowerUpDefinitions::getTooltipImageClass(powerUpID).value_or(""))
{
    setParent(&renderer);
    setObjectName("powerUpTip");
    setSize(SIZE);
    setTransformOrigin(TopLeft);
    watch(&tourneyServer().powerUps().list(), &ListModel::refreshed, this,
          [this, powerUpID] { showOffer(powerUpID); });
    connect(&renderer, &QQuickItem::visibleChanged, this, &SpincupPowerUpToolTip::removeMe);
    closeTimer_.startOnce(CLOSE_DELAY, [this] { removeMe(); });
}

SpincupPowerUpToolTip* SpincupPowerUpToolTip::open(SpincupPowerUp2Renderer& renderer, int powerUpID)
{
    auto* tip = new SpincupPowerUpToolTip(renderer, powerUpID);
    tourneyModel().setPowerUpTip(tip);
    createView("Spincup.Screens.Play/PowerUpOffer", tip, tip);
    PopupOverlay::addPopUp(*tip, PopupOverlay::Modality::MODELESS);
    if (const QQuickItem* application = PopupOverlay::application()) {
        const auto place = [tip, application] { tip->placeIn(*application); };
        place();
        // Once the strip has moved: in a taller window it moves above the machine.
        for (const auto sizeChanged : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(application, sizeChanged, tip, place, Qt::QueuedConnection);
    }
    return tip;
}

SpincupPowerUpToolTip* SpincupPowerUpToolTip::shown()
{
    return qobject_cast<SpincupPowerUpToolTip*>(tourneyModel().powerUpTip());
}

void SpincupPowerUpToolTip::closeShown()
{
    if (SpincupPowerUpToolTip* tip = shown())
        tip->removeMe();
}

QString SpincupPowerUpToolTip::label()
{
    return SpincupPowerUpDefinitions::tooltipLabel;
}

void SpincupPowerUpToolTip::release(bool isMouseOverMe)
{
    if (!isMouseOverMe)
        removeMe();
}

void SpincupPowerUpToolTip::showOffer(int powerUpID)
{
    const auto entry = tourneyServer().powerUps().getPower(powerUpID);
    const int status = entry && entry->amount ? entry->status : PowerUpIds::UNAVAILABLE;
    if (status == PowerUpIds::AVALIABLE) {
        setPrice(entry->amount->toString(false, false));
        setCurrency(entry->currency.toString());
        setWarning("");
    } else {
        setPrice("");
        setWarning(status == PowerUpIds::ACTIVE ? "Power up purchased!" : "Power up is not available!");
    }
}

/// Grows around the point under the middle of its item, so that it still points there. Near either edge of
/// the application it moves inwards, so that its price and buy button are never cut off, and its notch moves
/// the other way.
void SpincupPowerUpToolTip::placeIn(const QQuickItem& application)
{
    setScale(std::max(1.0, application.width() * LEAST_SHARE / width()));
    const double reach = renderer_.width() / 2 - OFFSET.x();
    const QPointF corner = renderer_.mapToItem(&application, OFFSET - QPointF(reach * (scale() - 1), 0));
    const double rightmost = std::max(0.0, application.width() - width() * scale());
    const double x = std::clamp(corner.x(), 0.0, rightmost);
    setPosition({x, corner.y()});
    setNotchX(std::clamp(reach - (x - corner.x()) / scale(), NOTCH_LEAST, NOTCH_MOST));
}

void SpincupPowerUpToolTip::removeMe()
{
    if (shown() != this)
        return;
    closeTimer_.stop();
    tourneyModel().setPowerUpTip(nullptr);
    PopupOverlay::removePopUp(*this);
    deleteLater();
}

} // namespace spincup
