#pragma once

#include "core/values/SpinFailureCode.h"
#include "machine/contract/MachineContract.h"

#include <deque>
#include <functional>

namespace spincup {

/// A host that notes what its machine tells it, and answers only when it is told to.
class ScriptedHost : public ISlotServer, public IBonusServer {
public:
    struct Request {
        SlotBet bet;
        std::vector<int> hold;
        bool useFreeSpin = false;
        /// -1 for a spin.
        int nudgeReel = -1;
    };

    void spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin) override;
    void nudge(const SlotBet& bet, int nudgeReel) override;
    void spinDone(SpinResultPtr slotSpinResult) override;
    void spinFailure(SpinFailureCode reasonCode) override { note(concat("spinFailure ", reasonCode.data())); }
    void countUpProgress(AmountVO amount) override;
    void leaveSlot() override { note("leaveSlot"); }
    void moneyToSlot() override { note("moneyToSlot"); }
    void autoSpin() override { note("autoSpin"); }
    void clickBonusField(int fieldId) override;
    void finishBonusGame(const std::optional<SlotBonusClickResultVO>& result) override;

    /// Answers the oldest open pick with a win of `value` units, or refuses it.
    void answerPick(int value = 20);
    void refusePick();
    /// Takes up a game in which `fieldId` has been picked, and gives its saved state.
    SlotBonusClickResultVO savedGame(int fieldId, int value = 20);
    /// The saved state of the game as it stands, before any pick if none has been taken up.
    const SlotBonusClickResultVO& gameSoFar() const { return game_; }

    /// The names of the calls, in order. `onCall` hears of each from inside it.
    QStringList calls;
    std::function<void(const QString& call)> onCall;

    std::vector<Request> requests;
    std::vector<SpinResultPtr> done;
    /// In cents.
    std::vector<double> progress;

    IServerSlotBonus* bonusMachine = nullptr;
    /// Picks are answered from inside the call, as a demo's are.
    bool answersPicksAtOnce = false;
    std::deque<int> openPicks;
    std::vector<std::optional<SlotBonusClickResultVO>> finishedGames;

private:
    static SlotBonusClickResultVO newGame();
    void note(const QString& call);

    SlotBonusClickResultVO game_ = newGame();
};

} // namespace spincup
