/*
 * Draws one power-up and turns presses into tooltips and purchases. An entry sets the name, the
 * owned flag and the picture, and a refresh of the catalogue's list applies the same entry again.
 * A press goes through the shared tooltip, whose buy button calls back into the purchase here.
 * That purchase is dispatched as an event, so the result comes back through a later refresh.
 */
#include "screens/play/powerups/SpincupPowerUp2Renderer.h"

#include "core/AudioController.h"
#include "platform/runtime/Logging.h"
#include "popups/tournament/notices/Refusals.h"
#include "screens/play/powerups/SpincupPowerUpToolTip.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr auto SBPowerUpSound = "ui/sounds/power_up.ogg";

} // namespace

SpincupPowerUp2Renderer::SpincupPowerUp2Renderer(QQuickItem* parent) : QQuickItem(parent)
{
    connect(&tourneyServer().powerUps().list(), &ListModel::refreshed, this,
            &SpincupPowerUp2Renderer::applyEntry);
}

void SpincupPowerUp2Renderer::setEntry(const QVariant& entry)
{
    // A variant of another type yields a null pointer, which clears the item.
    if (!assign(powerUp_, entry.value<std::shared_ptr<SpincupPowerUpRpcVO>>()))
        return;
    applyEntry();
    Q_EMIT entryChanged();
}

void SpincupPowerUp2Renderer::applyEntry()
{
    setTextName(powerUp_ ? powerUp_->name : "");
    setOwned(powerUp_ && powerUp_->status == PowerUpIds::ACTIVE);
    if (powerUp_)
        showPicture(powerUp_->status);
    else
        setImageSource("");
}

void SpincupPowerUp2Renderer::showPicture(int status)
{
    setImageSource(tourneyServer().powerUps().getImageClass(powerUp_->powerUpID, status).value_or(""));
}

bool SpincupPowerUp2Renderer::hasToolTip() const
{
    const SpincupPowerUpToolTip* tip = SpincupPowerUpToolTip::shown();
    return tip && tip->renderer() == this;
}

void SpincupPowerUp2Renderer::onMouseDown()
{
    // Asked before closing, because closing clears the shown tooltip and the answer would then be
    // false. A second press on the same item thus only closes.
    const bool onlyCloses = hasToolTip();
    SpincupPowerUpToolTip::closeShown();
    if (onlyCloses || !powerUp_)
        return;
    SpincupPowerUpToolTip::open(*this, powerUp_->powerUpID);
    // Changes the picture alone. The entry's status stays as it was, so the purchase check still
    // passes.
    if (powerUp_->status == PowerUpIds::AVALIABLE)
        showPicture(PowerUpIds::HIGHLIGHT); // until the entry is applied again
}

void SpincupPowerUp2Renderer::buyPower()
{
    SpincupPowerUpToolTip::closeShown();
    SpincupServer& server = tourneyServer();
    if (!powerUp_ || !server.slotGUI() || !server.activeTourney())
        return;
    // One purchase at a time, and only of a power-up on offer.
    if (server.powerUps().powerUpPurchaseInProgress() || powerUp_->status != PowerUpIds::AVALIABLE)
        return;
    if (!server.powerUps().isPowerAllowed(powerUp_->powerUpID)) {
        openPopup<SpincupPowerNotAllowedPopupFB>();
        return;
    }
    Logging::info("Buying power :", *powerUp_, " tourneyPlayerID:", server.tourneyPlayerID());
    SpincupBuyPowerUpEvent(server.tourneyPlayerID(), *powerUp_).dispatch();
    AudioController::playSound(SBPowerUpSound);
}

} // namespace spincup
