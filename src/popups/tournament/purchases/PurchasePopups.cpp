/*
 * Builds the notices of a power-up purchase and acts on their OK. Each popup hands a content
 * struct to NoticePopup, so the texts are fixed when it opens. Accepting the purchase checks the
 * balance, then either dispatches the buy event or opens the second popup with the same currency.
 */
#include "popups/tournament/purchases/PurchasePopups.h"

#include "platform/runtime/Logging.h"
#include "popups/tournament/purchases/Price.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

int calcNumberOfNuclearSpins()
{
    // With no slot GUI there is no batch to ask for, and the count is 0.
    const IServerSlot* machine = tourneyServer().slotGUI();
    return machine ? nuclearBatch(*machine, tourneyServer().tourneyPlayerID()).numberOfSpins : 0;
}

QString descriptionOf(int powerUpID)
{
    constexpr int limit = PowerUpIds::MAX_NUCLEAR_SPINS;
    QString description = SpincupPowerUpDefinitions::getDescription(powerUpID);
    // The count is taken for NUCLEAR alone. At or above the limit, the number takes the place of
    // "all", as the description would promise more than the limit otherwise. replace() works in
    // place, on the local copy.
    if (powerUpID == PowerUpIds::NUCLEAR && calcNumberOfNuclearSpins() >= limit)
        description.replace("all", toText(limit));
    return description;
}

Price priceOf(const SpincupPowerUpRpcVO& powerUp)
{
    return {powerUp.amount, powerUp.currency};
}

struct SpincupBuyPowerUpPopupContentFB : PopupContent {
    explicit SpincupBuyPowerUpPopupContentFB(const SpincupPowerUpRpcVO& powerUp)
    {
        categorySymbol = tourneyServer().powerUps().getPopupImage(powerUp.powerUpID).value_or("");
        lines = {{.accent = SpincupPowerUpDefinitions::getName(powerUp.powerUpID)},
                 {descriptionOf(powerUp.powerUpID)},
                 {"Click OK to buy."}};
        closing = {priceOf(powerUp).costLine()};
    }
};

struct SpincupNotEnoughFundsPopupContentFB : PopupContent {
    explicit SpincupNotEnoughFundsPopupContentFB(std::optional<Currency> currency)
    {
        const QString symbol = currencySymbol(currency);
        // This also guards the dereference of `currency`: it relies on currencySymbol() giving an
        // empty string when there is none.
        if (!symbol.isEmpty())
            categorySymbol = popupPicture("short-of-" + currency->label().toLower());
        lines = {{"You do not have enough: ", symbol, "to play!"}};
        closing = {{"Click OK to get more."}};
    }
};

} // namespace

// The base class is initialised before powerUp_, so the content is built from `powerUp` before it
// is moved from.
SpincupBuyPowerUpPopupFB::SpincupBuyPowerUpPopupFB(SpincupPowerUpRpcVO powerUp)
    : NoticePopup({.header = "Tourney Power-Up",
                   .buttons = Buttons::CANCEL_OK,
                   .timeout = POPUP_TIMEOUT_SECS,
                   .content = SpincupBuyPowerUpPopupContentFB(powerUp)}),
      powerUp_(std::move(powerUp))
{
    Logging::debug("SpincupBuyPowerUpPopupFB() powerUp=", powerUp_);
}

void SpincupBuyPowerUpPopupFB::accepted()
{
    // The balance counts as it is when OK is pressed, not when the popup opened up to 600 seconds
    // earlier. An unknown price also leads to the popup about missing funds, since checkBalance()
    // is false for it.
    if (priceOf(powerUp_).checkBalance())
        dispatchTourneyBuyPowerUpEvent();
    else
        openPopup<SpincupNotEnoughFundsPopupFB>(powerUp_.currency);
}

void SpincupBuyPowerUpPopupFB::dispatchTourneyBuyPowerUpEvent() const
{
    Logging::debug("dispatchTourneyBuyPowerUpEvent()");
    // The tournament is looked up now, since it can have gone while the popup was open. In that
    // case nothing is bought, and a log entry is the one trace.
    if (const TourneyPtr tourney = tourneyServer().activeTourney())
        SpincupBuyPowerUpEvent(tourney->tourneyPlayerID(), powerUp_).dispatch();
    else
        Logging::error("SpincupBuyPowerUpPopupFB.dispatchTourneyBuyPowerUpEvent(): No active tourney");
}

SpincupNotEnoughFundsPopupFB::SpincupNotEnoughFundsPopupFB(std::optional<Currency> currency)
    : NoticePopup({.header = "Darn-it!",
                   .buttons = Buttons::CANCEL_OK,
                   .content = SpincupNotEnoughFundsPopupContentFB(currency)})
{}

void SpincupNotEnoughFundsPopupFB::accepted()
{
    tourneyModel().navigateToCashierScreen();
}

} // namespace spincup
