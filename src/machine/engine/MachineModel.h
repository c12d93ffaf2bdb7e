#pragma once

#include "machine/contract/MachineContract.h"
#include "platform/runtime/Observable.h"

namespace spincup {

enum class SpinPhase {
    IDLE,
    /// A spin or nudge waits for its answer.
    SPINNING,
    /// The answer is in, and the reels come to rest on it.
    STOPPING,
    /// Win sound, win loop and count-up.
    PRESENTING
};

/// The state of a machine. Its display and its buttons follow from it.
class MachineModel : public QObject {
    Q_OBJECT
    SPINCUP_OBSERVABLE(AmountVO, credits, setCredits, {})
    SPINCUP_OBSERVABLE(SlotBet, bet, setBet, {})
    /// The last win, in coins as far as it has been counted, and in money once it has.
    SPINCUP_OBSERVABLE(int, winCredits, setWinCredits, 0)
    SPINCUP_OBSERVABLE(AmountVO, winAmount, setWinAmount, {})
    SPINCUP_OBSERVABLE(bool, decimals, setDecimals, true)

    SPINCUP_OBSERVABLE(SpinPhase, phase, setPhase, SpinPhase::IDLE)
    SPINCUP_OBSERVABLE(int, freeSpins, setFreeSpins, 0)
    /// Whether the last spin was one that may be nudged.
    SPINCUP_OBSERVABLE(bool, allowNudge, setAllowNudge, false)
    SPINCUP_OBSERVABLE(bool, payTableOpen, setPayTableOpen, false)
    SPINCUP_OBSERVABLE(bool, released, setReleased, false)

    SPINCUP_OBSERVABLE(int, autoSpins, setAutoSpins, 0)
    /// Whether the automatic-spin button shows, and whether it is on.
    SPINCUP_OBSERVABLE(bool, autoSpinOffered, setAutoSpinOffered, true)
    SPINCUP_OBSERVABLE(bool, autoSpinOn, setAutoSpinOn, false)
    /// An automatic or free spin waits for its turn.
    SPINCUP_OBSERVABLE(bool, autoSpinPending, setAutoSpinPending, false)

    /// The host's switches. While `externalConfigbuttonsEnabled` is false, it has locked spinning.
    SPINCUP_OBSERVABLE(bool, externalConfigbuttonsEnabled, setExternalConfigbuttonsEnabled, true)
    SPINCUP_OBSERVABLE(bool, turboSpin, setTurboSpin, false)
    SPINCUP_OBSERVABLE(bool, nuclearMode, setNuclearMode, false)
    SPINCUP_OBSERVABLE(bool, nudgeMode, setNudgeMode, false)

    /// From the result that wins a bonus game until the host has noted its end.
    SPINCUP_OBSERVABLE(bool, bonusDue, setBonusDue, false)
    /// From the opening of a bonus game until its total is paid.
    SPINCUP_OBSERVABLE(bool, bonusRunning, setBonusRunning, false)

public:
    bool spinning() const { return phase_ == SpinPhase::SPINNING || phase_ == SpinPhase::STOPPING; }
    /// Between spins, and not in a run of free spins.
    bool isAtRest() const { return phase_ == SpinPhase::IDLE && !(autoSpinPending_ && freeSpins_ > 0); }
    bool inBonusGame() const { return bonusDue_ || bonusRunning_; }

    /// Whether anything may start a spin now.
    bool maySpin() const;
    /// Whether the player may. In turbo that includes cutting a win's presentation short.
    bool offersSpin() const;

    void addFreeSpins(int count);
    /// An amount as the machine shows it.
    QString format(AmountVO amount) const { return amount.toString(decimals_); }
};

} // namespace spincup
