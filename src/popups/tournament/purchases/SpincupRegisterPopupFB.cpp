/*
 * Offers the buy-in or the next play-on, and keeps the offer current while the popup is open. One
 * watch follows the active tournament and sets a second one on its player status, whose handler
 * redraws the lines and stores the price. OK and Auto Rebuy merely mark the purchase as confirmed.
 * The registration goes out from popupClose(), after a check of the stored price, and the external
 * handler is told last.
 */
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "popups/tournament/purchases/PurchasePopups.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

constexpr auto registerString = "Click OK to confirm your buy-in.";
constexpr auto playonString1 = "You qualify to make a rebuy.";
constexpr auto playonString2 = "Remaining rebuys: ${remain} of ${total}";
constexpr auto playonString3 = "Click OK to buy more credits.";

} // namespace

SpincupRegisterPopupFB::SpincupRegisterPopupFB(std::function<void(bool)> externalCloseHandler)
    : SpincupInfoPopupFB(true), externalCloseHandler_(std::move(externalCloseHandler))
{}

void SpincupRegisterPopupFB::popupOpen()
{
    if (!hasParent())
        return;
    openWindow();
    popup_->setHeaderText("Tourney Buy-in");
    addButtons();
    startTimeout();
    // This picture without text is what stays on show if there is no active tournament to
    // describe.
    PopupContent{.categorySymbol = popupPicture("buy-in")}.showIn(*popup_);
    // This comes last because watch() runs its handler at once: resetBinding() leads on to
    // offer(), which draws into popup_, or to close() when no play-on is left.
    watch(&tourneyServer(), &SpincupServer::activeTourneyChanged, tourneyWatcher_,
          [this] { resetBinding(); });
}

void SpincupRegisterPopupFB::addButtons()
{
    using Self = SpincupRegisterPopupFB;
    cancelButton_ =
        addButton(cancelButtonLabel_, {CANCEL_BUTTON.styleName, 140})->onClick(this, &Self::cancelHandler);
    okButton_ = addButton(okButtonLabel_, {OK_BUTTON.styleName, 110})->onClick(this, &Self::okHandler);
    autoRebuyBtn_ = addButton("Auto Rebuy  ", {OK_BUTTON.styleName, 190})->onClick(this, &Self::setAutoRebuy);
}

void SpincupRegisterPopupFB::resetBinding()
{
    // The old watch goes first, even if no tournament follows, so that the status of the former
    // one cannot redraw the popup.
    statusWatcher_.clear();
    if (const TourneyPtr& tourney = tourneyServer().activeTourney())
        watch(tourney.get(), &SpincupVO::playerStatusChanged, statusWatcher_,
              [this] { updateRegisterDetails(); });
    else
        Logging::error("SpincupRegisterPopupFB.updateRegisterDetails(): invalid tourney");
}

void SpincupRegisterPopupFB::updateRegisterDetails()
{
    const TourneyPtr tourney = tourneyServer().activeTourney();
    if (!tourney)
        return;
    // regCount() includes the buy-in. No status or a count of 0 therefore means a first
    // registration, and from 1 on a play-on is offered.
    if (tourney->playerStatus() && tourney->playerStatus()->regCount() > 0)
        setPlayonDetails(*tourney);
    else
        setRegisterDetails(*tourney);
}

void SpincupRegisterPopupFB::setRegisterDetails(const SpincupVO& tourney)
{
    offer({tourney.buyIn(), tourney.currency()}, tourney.definition().startAmount, {{registerString}});
}

// Needs a player status, which updateRegisterDetails() has tested before it calls this.
void SpincupRegisterPopupFB::setPlayonDetails(const SpincupVO& tourney)
{
    const auto playon = tourney.getNextPlayon();
    if (!playon) {
        Logging::error(
            "SpincupRegisterPopupFB.updateRegisterDetails(): No more playons available for tourney: ",
            tourney.playerStatus()->tourneyID());
        // As long as nothing has been confirmed, popupClose() sends no registration and the
        // external handler gets false.
        return close();
    }
    const int total = tourney.definition().getNumberOfPlayons();
    // The first registration is the buy-in, not a play-on. With 3 play-ons in all and a regCount()
    // of 2, 1 is bought and the line reads "Remaining rebuys: 2 of 3".
    const int bought = tourney.playerStatus()->regCount() - 1;
    const QString remaining =
        StaticUtils::replaceTokens(playonString2, {{"remain", total - bought}, {"total", total}});
    offer({playon->cost, playon->currency}, playon->addedAmount,
          {{playonString1}, {remaining}, {playonString3}});
}

void SpincupRegisterPopupFB::offer(const Price& price, AmountVO credits, std::vector<PopupLine> lines)
{
    // Kept for dispatchSpincupRegisterEvent(), which thus checks the price that was shown last.
    price_ = price;
    const PopupLine creditsLine{.text = "Credits: ", .accent = StaticUtils::formatNumberNoDecimals(credits)};
    const PopupContent content{.categorySymbol = popupPicture("buy-in"),
                               .lines = std::move(lines),
                               .closing = {price.costLine(), creditsLine}};
    content.showIn(*popup_);
    if (!price.checkBalance())
        GetAccountEvent(*price.currency).dispatch();
}

void SpincupRegisterPopupFB::validationHandler(bool valid)
{
    // The button is this class's own addition, so it is switched here and the rest is left to the
    // base class.
    autoRebuyBtn_->setEnabled(valid);
    SpincupInfoPopupFB::validationHandler(valid);
}

void SpincupRegisterPopupFB::okHandler()
{
    // Set before the base handler runs, because popupClose() reads the flag and would otherwise
    // take the closing for a cancellation.
    confirmRegistration_ = true;
    SpincupInfoPopupFB::okHandler();
}

void SpincupRegisterPopupFB::setAutoRebuy()
{
    const TourneyPtr& tourney = tourneyServer().activeTourney();
    if (!tourney)
        return Logging::error("SpincupRegisterPopupFB.setAutoRebuy(): No active tourney");
    trace("setAutoRebuy");
    // This button also buys now: it confirms just as OK does, and close() then leads to the
    // registration. Adding the id is what it does beyond that.
    confirmRegistration_ = true;
    tourneyServer().autoRebuyHandler().addAutoRebuyId(tourney->tourneyID());
    close();
}

void SpincupRegisterPopupFB::popupClose()
{
    // Both watches end first, so that no change of tournament or status redraws a popup that is
    // closing.
    tourneyWatcher_.clear();
    statusWatcher_.clear();
    SpincupInfoPopupFB::popupClose();
    // Without a confirmation the dispatch is skipped and the handler gets false, as it does when
    // the dispatch itself fails.
    const bool isSent = confirmRegistration_ && dispatchSpincupRegisterEvent();
    if (externalCloseHandler_)
        externalCloseHandler_(isSent);
}

bool SpincupRegisterPopupFB::dispatchSpincupRegisterEvent() const
{
    // Checked afresh, since the balance can have changed since offer() drew the price. A price
    // that was never set fails here too.
    if (!price_.checkBalance()) {
        openPopup<SpincupNotEnoughFundsPopupFB>(price_.currency);
        return false;
    }
    const TourneyPtr tourney = tourneyServer().activeTourney();
    if (tourney)
        SpincupRegisterEvent(tourney).dispatch();
    else
        Logging::error("SpincupRegisterPopupFB.dispatchSpincupRegisterEvent(): No active tourney");
    return tourney != nullptr;
}

} // namespace spincup
