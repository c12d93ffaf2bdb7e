#include "tournament/play/SpincupServer.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"

namespace spincup {
namespace {

bool usesMultiplier(const SlotSpinResultVO& result)
{
    return std::ranges::any_of(result.wins, [](const SlotWinVO& win) { return win.freeSpins <= 0; });
}

/// Everything that a result changes but the balance.
void applyScore(SpincupPlayerStatusVO& status, const SpincupSpinResultVO& result)
{
    status.setWinnings(result.winnings);
    status.setBonusBarCount(result.bonusBarCount);
    status.setBonusGameState(std::nullopt); // a game left open is over once the server accepts a spin
    for (const int powerUpID : SpincupServer::powerUpsUsedBy(result))
        status.setPowerUpCount(powerUpID, 0);
}

/// A game that a spin opens has no pick to save yet. The server keeps it in the player's status, which the
/// machine takes up should the player leave before the first pick.
bool opensBonusGame(const SlotSpinResultVO& result)
{
    return result.startBonusGame && !result.nuclearBonusWin;
}

} // namespace

SpincupServer::SpincupServer(const SpincupNavigation& navigation) : autoRebuyHandler_(*this, navigation) {}

void SpincupServer::setActiveTourney(TourneyPtr tourney)
{
    if (tourney == activeTourney_)
        return;
    stopNuclearReplay();
    cancelHeldSpin();
    const TourneyPtr former = std::exchange(activeTourney_, std::move(tourney));
    if (former)
        former->setActive(false);
    machineRegistration_ = slotGUI_ ? tourneyPlayerID() : 0;
    if (activeTourney_) {
        activeTourney_->setActive(true);
        powerUps_.rebuildStatus(*activeTourney_);
        powerUps_.list().refresh();
    }
    Q_EMIT activeTourneyChanged();
}

TourneyPtr SpincupServer::setActiveTourneyFromId(double tourneyID)
{
    setActiveTourney(findTourney(tourneyID));
    if (!activeTourney_)
        Logging::info("SpincupServer.setActiveTourneyFromId(): No tourney with id ", tourneyID);
    return activeTourney_;
}

TourneyPtr SpincupServer::findTourney(double tourneyID) const
{
    const bool isActiveOne = activeTourney_ && activeTourney_->tourneyID() == tourneyID;
    return isActiveOne ? activeTourney_ : tourneys_.getTourneyFromId(tourneyID);
}

std::shared_ptr<SpincupPlayerStatusVO> SpincupServer::statusOf(int tourneyPlayerID) const
{
    const TourneyPtr tourney =
        isActive(tourneyPlayerID) ? activeTourney_ : tourneys_.getTourneyFromTourneyPlayerId(tourneyPlayerID);
    return tourney ? tourney->playerStatus() : nullptr;
}

std::shared_ptr<SpincupPlayerStatusVO> SpincupServer::statusToChange(int tourneyPlayerID)
{
    auto status = statusOf(tourneyPlayerID);
    if (status)
        tourneys_.moments().statusChanged(status->tourneyID());
    return status;
}

std::shared_ptr<SpincupPlayerStatusVO> SpincupServer::powerUpsToChange(int tourneyPlayerID, int powerUpID)
{
    auto status = statusOf(tourneyPlayerID);
    if (status)
        tourneys_.moments().powerUpBought(status->tourneyID(), powerUpID);
    return status;
}

bool SpincupServer::isActive(int tourneyPlayerID) const
{
    return activeTourney_ && activeTourney_->hasRegistration(tourneyPlayerID);
}

bool SpincupServer::isOnMachine(int tourneyPlayerID) const
{
    return tourneyPlayerID == machineRegistration_ || isActive(tourneyPlayerID);
}

void SpincupServer::setSlotGUI(IServerSlot* machine)
{
    if (!assign(slotGUI_, machine))
        return;
    tourneys_.moments().machineChanged();
    machineRegistration_ = machine ? tourneyPlayerID() : 0;
    // A machine that is taken away never reports the end of its spin, nor of its bonus game.
    spinningFor_.reset();
    heldSpin_.reset();
    isListedDuringSpin_ = false;
    playsBonusGame_ = false;
    catchUpIfShown();
}

void SpincupServer::setSlotBonusGUI(IServerSlotBonus* machine)
{
    if (assign(slotBonusGUI_, machine))
        playsBonusGame_ = false;
}

void SpincupServer::resumeBonusGame(const SlotBonusClickResultVO& saved)
{
    if (!slotBonusGUI_)
        return;
    playsBonusGame_ = true;
    slotBonusGUI_->initBonusGame(saved);
    Logging::debug("Bonus Game state restored: ", saved.fieldValues);
}

void SpincupServer::setButtonsStatus(bool enabled)
{
    if (slotGUI_)
        slotGUI_->setProperty(SlotProperty::BUTTONS_ENABLED, toText(enabled));
}

void SpincupServer::updateMachineCredits()
{
    if (!slotGUI_ || !activeTourney_ || !activeTourney_->playerStatus())
        return;
    const SpincupPlayerStatusVO& status = *activeTourney_->playerStatus();
    slotGUI_->moneyToSlotResult(status.balance() - slotGUI_->getCredits());
    if (slotBonusGUI_)
        slotBonusGUI_->setBonusBarCount(status.bonusBarCount());
}

void SpincupServer::showListedStatus()
{
    if (spinInProgress()) {
        isListedDuringSpin_ = true;
        return;
    }
    updateMachineCredits();
    showListedPowerUps();
    Q_EMIT statusListed();
    resumeListedBonusGame();
}

/// The strip as the listed status holds it: what it no longer holds goes back on offer, and what it holds is
/// in force. A running Nuclear replay puts Nuclear back on offer at its end, and a list that came meanwhile
/// is asked for again then.
void SpincupServer::showListedPowerUps()
{
    const auto status = statusOf(tourneyPlayerID());
    if (isReplayingNuclearBatch() || !status)
        return;
    powerUps_.setPowerStatusAvailableUnlessOwned(status->powerUps());
    powerUps_.setPlayerStatus(status->powerUps());
    powerUps_.list().refresh();
}

/// A game that the server opened for a spin whose answer was lost, taken up as on a return to the machine.
/// A game that the machine has finished is no longer in the status: the last pick's answer closed it, and a
/// list asked for before that answer leaves the status as the answer made it.
void SpincupServer::resumeListedBonusGame()
{
    if (playsBonusGame_ || isReplayingNuclearBatch() || !activeTourney_ || !activeTourney_->playerStatus())
        return;
    if (const auto saved = activeTourney_->playerStatus()->bonusGameState())
        resumeBonusGame(*saved);
}

void SpincupServer::catchUp(int tourneyPlayerID)
{
    tourneys_.catchUp().start(instanceOf(tourneyPlayerID));
}

void SpincupServer::catchUpOnceShown(int tourneyPlayerID)
{
    catchUpWhenShown_ = tourneyPlayerID;
    catchUpIfShown();
}

/// A list asked for earlier would be overtaken by what the machine shows afterwards, and left aside.
void SpincupServer::catchUpIfShown()
{
    if (catchUpWhenShown_ && !spinInProgress() && !isReplayingNuclearBatch())
        catchUp(*std::exchange(catchUpWhenShown_, std::nullopt));
}

std::optional<double> SpincupServer::instanceOf(int tourneyPlayerID) const
{
    const auto status = statusOf(tourneyPlayerID);
    return status ? std::optional(status->tourneyID()) : std::nullopt;
}

void SpincupServer::spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin)
{
    spinningFor_ = tourneyPlayerID();
    heldSpin_ = {tourneyPlayerID(), mainModel().sessionID(), bet, hold, useFreeSpin};
    if (powerUps_.powerUpPurchaseInProgress())
        Logging::debug("SpincupServer.spin(): Waiting for the power-up purchase to end");
    else
        sendHeldSpin();
}

void SpincupServer::sendHeldSpin()
{
    if (auto spin = std::exchange(heldSpin_, std::nullopt))
        SpincupSpinEvent(std::move(*spin)).dispatch();
}

void SpincupServer::cancelHeldSpin()
{
    const auto spin = std::exchange(heldSpin_, std::nullopt);
    if (!spin)
        return;
    // The machine has taken the bet, of which the server has never heard.
    if (slotGUI_ && !spin->useFreeSpin)
        slotGUI_->moneyToSlotResult(spin->bet.total());
    spinError("Spin cancelled", spin->tourneyPlayerID);
}

void SpincupServer::nudge(const SlotBet& bet, int nudgeReel)
{
    spinningFor_ = tourneyPlayerID();
    SpincupNudgeEvent(tourneyPlayerID(), bet, nudgeUpNext_, nudgeReel).dispatch();
}

void SpincupServer::spinDone(SpinResultPtr result)
{
    spinningFor_.reset();
    // The machine has taken a bet for nothing, or a list came while the spin was out or on show: one that
    // catches up a play which the server carried out after this spin holds newer figures than the result.
    // Without a result, nothing is newer than such a list, which then shows whole.
    const bool isListed = std::exchange(isListedDuringSpin_, false);
    if (isListed && !result)
        showListedStatus();
    else if (isListed || !result)
        updateMachineCredits();
    if (isListed && result)
        showListedPowerUps();
    catchUpIfShown();
    const bool isOfActiveTourney = std::exchange(spinRelatedTourney_, nullptr) == activeTourney_;
    Q_EMIT slotSpinDone(isOfActiveTourney ? result : nullptr);
}

void SpincupServer::spinFailure(SpinFailureCode reasonCode)
{
    Q_EMIT slotSpinFailure(reasonCode);
}

void SpincupServer::countUpProgress(AmountVO amount)
{
    Q_EMIT slotCountUp(completedWinnings_ + amount);
}

void SpincupServer::leaveSlot()
{
    Logging::debug("SpincupServer.leaveSlot()");
}

void SpincupServer::moneyToSlot()
{
    Logging::debug("SpincupServer.moneyToSlot()");
}

void SpincupServer::autoSpin()
{
    Logging::debug("SpincupServer.autoSpin()");
}

void SpincupServer::clickBonusField(int fieldId)
{
    SpincupBonusClickEvent({machineRegistration_, mainModel().sessionID(), fieldId}).dispatch();
}

void SpincupServer::finishBonusGame(const std::optional<SlotBonusClickResultVO>& result)
{
    playsBonusGame_ = false;
    if (!slotBonusGUI_)
        return;
    const auto lastClick = result ? std::make_shared<const SlotBonusClickResultVO>(*result) : nullptr;
    slotBonusGUI_->resumeAfterBonusGame();
    Q_EMIT bonusGameFinished(lastClick);
}

void SpincupServer::spinResult(SpincupSpinResultVO result, int tourneyPlayerID)
{
    const auto shared = std::make_shared<const SpincupSpinResultVO>(std::move(result));
    if (isActive(tourneyPlayerID))
        applyToActiveTourney(shared);
    else if (slotGUI_ && spinningFor_ == tourneyPlayerID)
        applyToWaitingMachine(*shared, tourneyPlayerID);
    else
        applyToOtherTourney(shared, tourneyPlayerID);
    if (opensBonusGame(*shared))
        catchUp(tourneyPlayerID);
}

void SpincupServer::spinResultOffMachine(SpincupSpinResultVO result, int tourneyPlayerID)
{
    if (!isActive(tourneyPlayerID))
        return spinResult(std::move(result), tourneyPlayerID);
    if (const auto status = statusToChange(tourneyPlayerID)) {
        applyScore(*status, result);
        status->setBalance(result.balance.value_or(status->balance()));
    }
    showListedStatus();
    if (opensBonusGame(result))
        catchUp(tourneyPlayerID);
    // No machine presents it, so its spin ends here, as one of another instance does. A spin of the machine
    // on show that is still out ends with its own result, and shows these figures then.
    if (!spinInProgress())
        Q_EMIT slotSpinDone(nullptr);
}

void SpincupServer::applyToActiveTourney(const std::shared_ptr<const SpincupSpinResultVO>& result)
{
    const auto status = activeTourney_->playerStatus();
    tourneys_.moments().statusChanged(status->tourneyID());
    machineRegistration_ = status->tourneyPlayerID();
    const std::uint64_t serial = ++appliedResults_;
    completedWinnings_ = status->winnings();
    applyScore(*status, *result);
    if (slotGUI_) {
        playsBonusGame_ = playsBonusGame_ || (slotBonusGUI_ && result->startBonusGame);
        slotGUI_->spinResult(result);
    }
    spinRelatedTourney_ = activeTourney_;
    // The machine may have reported back, and a listener settled the rest of a batch: that balance is newer.
    if (serial == appliedResults_)
        status->setBalance(result->balance.value_or(status->balance()));
}

void SpincupServer::applyToOtherTourney(const std::shared_ptr<const SpincupSpinResultVO>& result,
                                        int tourneyPlayerID)
{
    const auto status = statusToChange(tourneyPlayerID);
    if (status) {
        applyScore(*status, *result);
        status->setBalance(result->balance.value_or(status->balance()));
    } else {
        // Nothing on show holds the play, and a list still to come may have been built before it.
        catchUp(tourneyPlayerID);
    }
    endUnseenSpin(tourneyPlayerID);
    Q_EMIT slotSpinDone(status || activeTourney_ ? nullptr : result);
}

/// The registration has left the active instance while its spin was out, and the machine waits with its
/// reels turning. It ends the spin as for a refusal, and the list says how things stand.
void SpincupServer::applyToWaitingMachine(const SpincupSpinResultVO& result, int tourneyPlayerID)
{
    if (const auto status = statusToChange(tourneyPlayerID)) {
        applyScore(*status, result);
        status->setBalance(result.balance.value_or(status->balance()));
    }
    endUnseenSpin(tourneyPlayerID); // the rest of a batch is not for this machine
    slotGUI_->spinError("The registration has left the list");
    catchUp(tourneyPlayerID);
}

void SpincupServer::spinError(const QString& message, int tourneyPlayerID)
{
    // A machine without a registration asks with the id 0, and has to hear of its failure too; so does one
    // whose registration has left the list while its spin was out, for it waits with its reels turning.
    if (slotGUI_ && (tourneyPlayerID == this->tourneyPlayerID() || spinningFor_ == tourneyPlayerID))
        slotGUI_->spinError(message);
    else
        endUnseenSpin(tourneyPlayerID);
}

void SpincupServer::endUnseenSpin(int tourneyPlayerID)
{
    if (spinningFor_ == tourneyPlayerID)
        spinningFor_.reset();
}

void SpincupServer::bonusClickResult(const SlotBonusClickResultVO& result, AmountVO winnings,
                                     int tourneyPlayerID)
{
    const auto status = statusToChange(tourneyPlayerID);
    AmountVO winningsBefore = status ? status->winnings() : completedWinnings_;
    // The answer that ends the game holds its total in the winnings, to which the machine counts it up. A
    // list that came after the pick had gone out may have shown that total already.
    if (result.remainingClickCount <= 0 && result.winTotalBonusGame)
        winningsBefore = winnings - *result.winTotalBonusGame;
    if (status) {
        status->setWinnings(winnings);
        status->setBonusGameState(result.remainingClickCount > 0 ? std::optional(result) : std::nullopt);
    } else {
        // Nothing on show holds the pick, and a list still to come may have been built before it.
        catchUp(tourneyPlayerID);
    }
    // The game goes on, or ends, on the machine even if its registration has left the list.
    if (!isOnMachine(tourneyPlayerID))
        return;
    completedWinnings_ = winningsBefore;
    if (slotBonusGUI_)
        slotBonusGUI_->clickResult(result);
    spinRelatedTourney_ = activeTourney_;
}

void SpincupServer::bonusClickError(const QString& message, int tourneyPlayerID)
{
    if (slotBonusGUI_ && isOnMachine(tourneyPlayerID))
        slotBonusGUI_->clickError(message);
}

std::vector<int> SpincupServer::powerUpsUsedBy(const SlotSpinResultVO& result)
{
    return usesMultiplier(result) ? std::vector<int>{PowerUpIds::MULTISMALL, PowerUpIds::MULTIBIG}
                                  : std::vector<int>();
}

void SpincupServer::releasePowerUpsAfter(const SlotSpinResultVO& result)
{
    if (usesMultiplier(result))
        showMultipliers(); // one that was bought while the win was on show is still to be used
    if (!result.wins.empty())
        releasePowerUps({PowerUpIds::NUDGE, PowerUpIds::NUDGEUP}, tourneyPlayerID());
}

/// As the active instance's status holds them: a list may say that one still stands, or that it was used.
void SpincupServer::showMultipliers()
{
    powerUps_.setPowerStatusAvailable(PowerUpIds::MULTISMALL);
    powerUps_.setPowerStatusAvailable(PowerUpIds::MULTIBIG);
    if (const auto status = statusOf(tourneyPlayerID()))
        powerUps_.setPlayerStatus(status->powerUps());
}

void SpincupServer::releasePowerUps(std::initializer_list<int> ids, int tourneyPlayerID)
{
    if (!isActive(tourneyPlayerID))
        return;
    for (const int id : ids)
        powerUps_.setPowerStatusAvailable(id);
    powerUps_.list().refresh();
}

void SpincupServer::startNuclearMode(int tourneyPlayerID)
{
    if (IServerSlot* machine = machineOf(tourneyPlayerID))
        machine->setProperty(SlotProperty::NUCLEAR_MODE, "true");
}

void SpincupServer::sendNuclearBatch(const IServerSlot& machine, int tourneyPlayerID)
{
    startNuclearMode(tourneyPlayerID);
    awaitedBatch_ = tourneyPlayerID;
    SpincupSpinEvent(nuclearBatch(machine, tourneyPlayerID)).dispatch();
}

void SpincupServer::noteBatchAnswered(int tourneyPlayerID)
{
    if (awaitedBatch_ != tourneyPlayerID)
        return;
    awaitedBatch_.reset();
    Q_EMIT nuclearBatchAnswered();
}

void SpincupServer::endNuclearMode(int tourneyPlayerID)
{
    if (IServerSlot* machine = machineOf(tourneyPlayerID))
        machine->setProperty(SlotProperty::NUCLEAR_MODE, "false");
    Logging::debug("SpincupServer.endNuclearMode(): Before: ", powerUps_.getStatusListString());
    releasePowerUps({PowerUpIds::NUCLEAR}, tourneyPlayerID);
    Logging::debug("SpincupServer.endNuclearMode(): After: ", powerUps_.getStatusListString());
    catchUpIfShown();
    if (!isReplayingNuclearBatch())
        tourneys_.catchUp().release();
    noteBatchAnswered(tourneyPlayerID);
}

void SpincupServer::replayNuclearBatch(std::vector<SpincupSpinResultVO> results, int tourneyPlayerID)
{
    const auto handler = std::make_shared<SpincupNuclearHandler>(tourneyPlayerID, *this, std::move(results));
    if (!isActive(tourneyPlayerID))
        return handler->stop();
    stopNuclearReplay();
    // The batch's figures are on their way to the status from now on, not from its first result: an answer
    // to another play that comes while the replay waits to begin is as much in doubt as one that comes later.
    statusToChange(tourneyPlayerID);
    // The rest of the replay came before any list asked for meanwhile, and would overwrite its figures.
    tourneys_.catchUp().hold();
    handler->start();
    nuclearHandler_ = handler;
    noteBatchAnswered(tourneyPlayerID);
}

void SpincupServer::stopNuclearReplay()
{
    // It stays referenced while it runs out, so that a listener's own call settles the rest before going on.
    if (nuclearHandler_)
        nuclearHandler_->stop();
    nuclearHandler_.reset();
}

} // namespace spincup
