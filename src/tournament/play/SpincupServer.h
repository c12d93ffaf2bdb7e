#pragma once

#include "machine/contract/MachineContract.h"
#include "machine/contract/SlotServerEvents.h"
#include "tournament/lobby/SpincupList.h"
#include "tournament/play/PlayEvents.h"
#include "tournament/play/SpincupAutoRebuyHandler.h"
#include "tournament/play/SpincupNuclearHandler.h"
#include "tournament/play/SpincupPowerUpDefinitions.h"

namespace spincup {

/// The tournament's side of the machine contract: turns a machine's requests into tasks and applies their
/// answers. An answer names its registration, and reaches the machine only while that one is being played.
class SpincupServer : public SlotServerEvents, public ISlotServer, public IBonusServer {
    Q_OBJECT

public:
    explicit SpincupServer(const SpincupNavigation& navigation);

    SpincupList& tourneys() { return tourneys_; }
    SpincupPowerUpDefinitions& powerUps() { return powerUps_; }
    SpincupAutoRebuyHandler& autoRebuyHandler() { return autoRebuyHandler_; }
    /// The player's past tournaments, in the server's order.
    ObservableList<std::shared_ptr<SpincupResultRpcVO>>& resultList() { return resultList_; }
    void setPlayerTourneyResultList(ResultList results) { resultList_.refresh(std::move(results)); }

    /// The instance that is being viewed or played, or null.
    const TourneyPtr& activeTourney() const { return activeTourney_; }
    /// A change settles a running Nuclear replay first, and shows the power-ups of the new instance.
    void setActiveTourney(TourneyPtr tourney);
    /// An unknown id leaves no instance active. Gives the one that is active afterwards.
    TourneyPtr setActiveTourneyFromId(double tourneyID);
    /// The registration id in the active instance, or 0.
    int tourneyPlayerID() const { return activeTourney_ ? activeTourney_->tourneyPlayerID() : 0; }

    /// The active instance counts for these even after it has left the list. Null when there is no match.
    TourneyPtr findTourney(double tourneyID) const;
    std::shared_ptr<SpincupPlayerStatusVO> statusOf(int tourneyPlayerID) const;
    /// `statusOf`, for an answer that changes it: a list of statuses that was asked for earlier leaves it
    /// alone.
    std::shared_ptr<SpincupPlayerStatusVO> statusToChange(int tourneyPlayerID);
    /// `statusToChange`, for a purchase, which changes only that power-up: such a list still brings the other
    /// figures.
    std::shared_ptr<SpincupPlayerStatusVO> powerUpsToChange(int tourneyPlayerID, int powerUpID);
    bool isActive(int tourneyPlayerID) const;
    /// Whether the loaded machine plays that registration, or its bonus game belongs to it.
    bool isOnMachine(int tourneyPlayerID) const;
    /// The loaded machine, if it plays that registration.
    IServerSlot* machineOf(int tourneyPlayerID) const
    {
        return isActive(tourneyPlayerID) ? slotGUI_ : nullptr;
    }

    /// The play screen sets these two, and clears them before it destroys the machine.
    IServerSlot* slotGUI() const { return slotGUI_; }
    void setSlotGUI(IServerSlot* machine);
    IServerSlotBonus* slotBonusGUI() const { return slotBonusGUI_; }
    void setSlotBonusGUI(IServerSlotBonus* machine);
    /// From the result or the saved state that opens a bonus game on the loaded machine until the game's end.
    bool playsBonusGame() const { return playsBonusGame_; }
    /// Takes up, on the loaded bonus machine, a game that was left before its end.
    void resumeBonusGame(const SlotBonusClickResultVO& saved);

    void setButtonsStatus(bool enabled);
    /// Makes the machine's credits the player's balance in the active instance, and its bonus bar the
    /// status's.
    void updateMachineCredits();
    /// After a list of the player's statuses: a machine at rest shows the credits of the active instance, the
    /// strip puts back on offer what the status no longer holds, the screens show its score, and the machine
    /// takes up a bonus game that the status holds. During a spin, the result brings them, and closes any
    /// such game; a spin that fails shows the list once it has ended.
    void showListedStatus();
    /// Asks how things stand after an answer about that registration was lost, or is in doubt. Every such
    /// read of the statuses goes through `StatusCatchUp`, which asks again while no answer comes.
    void catchUp(int tourneyPlayerID);
    /// `catchUp` once the machine has shown the answer just handed over, and any Nuclear replay has ended:
    /// for an answer to a play that the server may have carried out before another whose answer came first.
    void catchUpOnceShown(int tourneyPlayerID);
    /// The instance of that registration's status, if the player has one: what `StatusMoments` answers for.
    std::optional<double> instanceOf(int tourneyPlayerID) const;
    /// From a machine's request for a spin or nudge until its `spinDone`.
    bool spinInProgress() const { return spinningFor_.has_value(); }
    /// Whether the machine waits with its reels turning for a play of that registration.
    bool isSpinningFor(int tourneyPlayerID) const { return spinningFor_ == tourneyPlayerID; }
    void setNudgeUpNext(bool up) { nudgeUpNext_ = up; }

    // What the machine asks and reports.
    void spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin) override;
    void nudge(const SlotBet& bet, int nudgeReel) override;
    void spinDone(SpinResultPtr result) override;
    void spinFailure(SpinFailureCode reasonCode) override;
    void countUpProgress(AmountVO amount) override;
    void leaveSlot() override;
    void moneyToSlot() override;
    void autoSpin() override;
    void clickBonusField(int fieldId) override;
    void finishBonusGame(const std::optional<SlotBonusClickResultVO>& result) override;

    // What the tasks bring back.
    void spinResult(SpincupSpinResultVO result, int tourneyPlayerID);
    /// `spinResult` for a spin or nudge of a machine that has been taken away since: the machine loaded
    /// meanwhile never asked for it. Its registration's status takes the figures, which a machine at rest
    /// shows as after a list, and its spin ends without a result; a spin of the machine on show that is out
    /// ends with its own.
    void spinResultOffMachine(SpincupSpinResultVO result, int tourneyPlayerID);
    void spinError(const QString& message, int tourneyPlayerID);
    void bonusClickResult(const SlotBonusClickResultVO& result, AmountVO winnings, int tourneyPlayerID);
    void bonusClickError(const QString& message, int tourneyPlayerID);

    /// A spin that the machine starts during a purchase is held back until one of these two is called.
    void sendHeldSpin();
    void cancelHeldSpin();

    /// The power-ups whose count a result sets to 0 in the status: the multipliers after a win that gives no
    /// free spins.
    static std::vector<int> powerUpsUsedBy(const SlotSpinResultVO& result);
    /// Frees the power-ups that a finished spin has used up: the nudges after any win, the multipliers after
    /// one that gave no free spins.
    void releasePowerUpsAfter(const SlotSpinResultVO& result);
    /// Puts them back on offer, if that registration is the active one.
    void releasePowerUps(std::initializer_list<int> ids, int tourneyPlayerID);

    void startNuclearMode(int tourneyPlayerID);
    /// Asks for a batch on that registration's machine. The server plays its spins as it takes the request,
    /// so they count as a spin's do until the answer has come.
    void sendNuclearBatch(const IServerSlot& machine, int tourneyPlayerID);
    /// A batch is out whose answer has neither begun its replay nor failed.
    bool awaitsNuclearBatch() const { return awaitedBatch_.has_value(); }
    /// Also puts Nuclear back on offer.
    void endNuclearMode(int tourneyPlayerID);
    /// A batch of another registration than the active one is settled at once.
    void replayNuclearBatch(std::vector<SpincupSpinResultVO> results, int tourneyPlayerID);
    bool isReplayingNuclearBatch() const { return nuclearHandler_ && !nuclearHandler_->hasEnded(); }
    /// Applies what is left of a running replay at once.
    void stopNuclearReplay();

Q_SIGNALS:
    void activeTourneyChanged();
    /// The active instance's status may hold a score that no result has shown.
    void statusListed();
    /// The batch out has begun its replay, or failed.
    void nuclearBatchAnswered();

private:
    void applyToActiveTourney(const std::shared_ptr<const SpincupSpinResultVO>& result);
    void applyToOtherTourney(const std::shared_ptr<const SpincupSpinResultVO>& result, int tourneyPlayerID);
    void applyToWaitingMachine(const SpincupSpinResultVO& result, int tourneyPlayerID);
    void endUnseenSpin(int tourneyPlayerID);
    void noteBatchAnswered(int tourneyPlayerID);
    void showMultipliers();
    void catchUpIfShown();
    void showListedPowerUps();
    void resumeListedBonusGame();

    IServerSlot* slotGUI_ = nullptr;
    IServerSlotBonus* slotBonusGUI_ = nullptr;
    TourneyPtr activeTourney_;
    /// The registration whose spin is in progress.
    std::optional<int> spinningFor_;
    /// The registration whose batch is out.
    std::optional<int> awaitedBatch_;
    /// The registration that the machine was loaded for or showed its last result for. A bonus game that it
    /// opens belongs to this one, even if the registration leaves the list meanwhile.
    int machineRegistration_ = 0;
    bool playsBonusGame_ = false;
    std::optional<SpincupSpinVO> heldSpin_;
    bool nudgeUpNext_ = false;
    /// The instance that the result on show belongs to, and its winnings before that result.
    TourneyPtr spinRelatedTourney_;
    AmountVO completedWinnings_;
    std::uint64_t appliedResults_ = 0;
    /// The registration to `catchUp` once nothing is left to show.
    std::optional<int> catchUpWhenShown_;
    /// A list of the statuses came while a spin was in progress: the machine takes its credits at the spin's
    /// end.
    bool isListedDuringSpin_ = false;

    ObservableList<std::shared_ptr<SpincupResultRpcVO>> resultList_;
    SpincupPowerUpDefinitions powerUps_{*this};
    SpincupList tourneys_;
    SpincupAutoRebuyHandler autoRebuyHandler_;
    std::shared_ptr<SpincupNuclearHandler> nuclearHandler_;
};

} // namespace spincup
