/*
 * Runs the messages as a loop of callbacks. The first change of the gold balance sends the first
 * request; the list that arrives is shown in popups, and playerMessagesComplete() then navigates
 * and opens an offer or starts the poll, whose ticks request and watch again. changeWatcher_
 * serves both the balance and the list.
 */
#include "shell/session/PlayerMessageChain.h"

#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Logging.h"
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"
#include "popups/tournament/offers/SpincupSpecialOfferPopupFB.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

// Sent with the polls in place of offerId_, which goes out with the first request alone.
constexpr double POLL_OFFER_ID = -1;

} // namespace

void PlayerMessageChain::startOnChangeOf(const AccountBalanceVO& goldAccount)
{
    changeWatcher_.add(
        connect(&goldAccount, &AccountBalanceVO::balanceChanged, this, &PlayerMessageChain::balanceUpdated));
}

void PlayerMessageChain::stop()
{
    changeWatcher_.clear();
    messagesUpdateTimer_.stop();
}

void PlayerMessageChain::balanceUpdated()
{
    // Dropped first, so that later changes of the balance do not start the chain again.
    changeWatcher_.clear();
    GetMessagesEvent(offerId_).dispatch();
    watchMessages();
}

/// The list held now is handled before the watch is in place, since handling a list drops the watch.
void PlayerMessageChain::watchMessages()
{
    playerMessagesUpdated();
    changeWatcher_.add(connect(&mainModel(), &MainModel::playerMessagesChanged, this,
                               &PlayerMessageChain::playerMessagesUpdated));
}

void PlayerMessageChain::playerMessagesUpdated()
{
    // Null means that there is no list yet, and the watch stays. An empty list is an answer, and
    // goes straight on to the closing step.
    const auto list = mainModel().playerMessages();
    if (!list)
        return;
    // No poll may run while the popups are open; the closing step starts it again if no offer is
    // waiting.
    stop();
    Logging::debug("SpincupMainPM.playerMessagesUpdated: ", list);
    if (list->length() == 0)
        playerMessagesComplete();
    else
        openPopup<SpincupPlayerMessagePopupFB>(
            guarded(this, [this](int target, bool refresh) { playerMessagesComplete(target, refresh); }));
}

void PlayerMessageChain::playerMessagesComplete(int target, bool refresh)
{
    if (refresh) {
        GetAccountEvent(Currency::CASH).dispatch();
        GetAccountEvent(Currency::GOLD).dispatch();
    }
    navigate(target);
    if (const auto offer = tourneyModel().specialOffer()) {
        openPopup<SpincupSpecialOfferPopupFB>(offer);
        tourneyModel().setSpecialOffer({});
    } else if (!messagesUpdateTimer_.isRunning()) {
        messagesUpdateTimer_.startRepeating(POLL_PERIOD, [this] { fetchMessages(); });
    }
}

// The default target of -1 matches no page, so after an empty list the player stays where they
// are, unless a purchase is being restored.
void PlayerMessageChain::navigate(int target)
{
    if (restoreInProgress_())
        tourneyModel().navigateToCashierScreen();
    else if (target == SpincupPlayerMessagePopupFB::MAIN_LOBBY)
        tourneyModel().navigateToMainLobbyScreen();
    else if (target == SpincupPlayerMessagePopupFB::TUTORIAL)
        tourneyModel().navigateToHelpScreen();
}

void PlayerMessageChain::fetchMessages()
{
    Logging::debug("SpincupMainPM.fetchMessages: ", scheduler().now());
    watchMessages();
    GetMessagesEvent(POLL_OFFER_ID).dispatch();
}

} // namespace spincup
