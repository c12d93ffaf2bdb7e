/*
 * Drives the single button of the details page through registration. The server's active
 * tournament and its signals decide the button's state, and a click either opens the machine or
 * starts the purchase dialogue. After a confirmed purchase the button is disabled until the
 * registration signal arrives or the wait runs out. All changes of the button pass through
 * setState(), which keeps state, label and clickability in step.
 */
#include "screens/play/details/SpincupRegisterPlayPanel.h"

#include "platform/runtime/Lifetime.h"
#include "popups/tournament/notices/Refusals.h"
#include "popups/tournament/purchases/SpincupRegisterPopupFB.h"
#include "screens/play/active/SpincupDetailsScreenPM.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

void SpincupRegisterPlayPanel::initHandler()
{
    watch(&tourneyServer(), &SpincupServer::activeTourneyChanged, this,
          [this] { setTourney(tourneyServer().activeTourney()); });
}

void SpincupRegisterPlayPanel::setTourney(TourneyPtr tourney)
{
    // If assign() returns false, the watches and a wait in progress stay as they are.
    if (!assign(tourney_, std::move(tourney)))
        return;
    // The handlers below dereference tourney_ unchecked, so those of the former tournament must go
    // before they could run against a null one. The wait belonged to the former tournament too.
    tourneyWatches_.clear();
    waitTimer_.stop();
    if (tourney_) {
        watch(tourney_.get(), &SpincupVO::playerRegisteredChanged, tourneyWatches_,
              [this] { updateRegistrationStatus(tourney_->playerRegistered()); });
        watch(tourney_.get(), &SpincupVO::playersRegisteredCountChanged, tourneyWatches_,
              [this] { updatePlayerCount(); });
    }
    setIconUrl(getIconUrl());
}

QString SpincupRegisterPlayPanel::getIconUrl() const
{
    return tourney_ ? tourney_->definition().slotDef.iconAddress().value_or("") : "";
}

void SpincupRegisterPlayPanel::updateRegistrationStatus(bool registered)
{
    // Any news about the registration itself ends the wait, unlike a change in the player count.
    waitTimer_.stop();
    showRegistration(registered);
}

/// The tournament may have filled up. A wait for the server's answer goes on.
void SpincupRegisterPlayPanel::updatePlayerCount()
{
    showRegistration(tourney_->playerRegistered());
}

// With no answer in time the player counts as unregistered, so the button offers registration
// again, or shows the tournament as full.
void SpincupRegisterPlayPanel::requestTimeout()
{
    updateRegistrationStatus(false);
}

void SpincupRegisterPlayPanel::showRegistration(bool registered)
{
    if (!tourney_)
        setState(BUTTON_STATE_INACTIVE, BUTTON_LABEL_INACTIVE);
    else if (registered)
        setState(BUTTON_STATE_PLAY, BUTTON_LABEL_PLAY);
    else
        setState(tourney_->tourneyFull() ? BUTTON_STATE_FULL : BUTTON_STATE_REGISTER, BUTTON_LABEL_REGISTER);
}

void SpincupRegisterPlayPanel::setState(State state, const QString& label)
{
    setRegButtonState(state);
    setRegButtonLabel(label);
    setRegButtonActive(state == BUTTON_STATE_PLAY || state == BUTTON_STATE_REGISTER);
}

void SpincupRegisterPlayPanel::clickHandler()
{
    if (!tourney_)
        return;
    // The states for inactive, full and none fall through, so such a click does nothing.
    if (regButtonState_ == BUTTON_STATE_PLAY)
        tourneyModel().navigateToPlayScreen();
    else if (regButtonState_ == BUTTON_STATE_REGISTER)
        clickRegister(false);
}

void SpincupRegisterPlayPanel::clickRegister(bool force)
{
    CountDownTimer* countdown = pModel_.countdownTimer();
    // The limit itself still warns: at 120000 ms left the warning opens, at 120001 the purchase
    // popup does. Without a countdown the warning opens as well.
    if (force || (countdown && countdown->countdownValue() > END_SOON.count()))
        openPopup<SpincupRegisterPopupFB>(guarded(this, [this](bool ok) { completeRegistration(ok); }));
    else
        openPopup<SpincupEndSoonWarningPopupFB>(countdown,
                                                guarded(this, [this](bool go) { continueRegistration(go); }));
}

// Agreeing comes back with force set, which skips the time check and so cannot raise the warning
// twice. Declining, or having lost the tournament meanwhile, leads to the lobby.
void SpincupRegisterPlayPanel::continueRegistration(bool go)
{
    if (tourney_ && go)
        clickRegister(true);
    else
        tourneyModel().navigateToPlayLobbyScreen();
}

void SpincupRegisterPlayPanel::completeRegistration(bool ok)
{
    if (!tourney_ || !ok)
        return;
    // The label is kept, so the button still reads as before but takes no clicks during the wait.
    setState(BUTTON_STATE_INACTIVE, regButtonLabel_);
    waitTimer_.startOnce(REQUEST_TIMEOUT_SECS, [this] { requestTimeout(); });
}

} // namespace spincup
