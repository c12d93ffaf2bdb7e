#pragma once

#include "machine/engine/spin/WinPresentation.h"

namespace spincup {

/// Takes one spin or nudge at a time from its request through its answer to exactly one `spinDone`.
class SpinCycle : public QObject {
    Q_OBJECT

public:
    explicit SpinCycle(MachineParts& parts);

    /// Cuts a running presentation short. Does nothing while the machine may not spin.
    void spin();
    void doNudge(int nudgeReel);

    /// `result` has been checked. One that no spin has asked for is shown without spinning.
    void takeResult(SpinResultPtr result);
    /// Ends the spin or nudge that waits for its answer as one without wins.
    void fail();
    /// A result has come that cannot be shown.
    void rejectResult();

    /// Brings a spin that has been answered to its end at once.
    void settle();
    /// Stops waiting for an answer, because batch play has taken the reels over.
    void abandon();

Q_SIGNALS:
    void resultTaken(const spincup::SlotSpinResultVO& result);
    void bonusSymbolsLanded(const spincup::SlotSpinResultVO& result);
    /// After the host has been told.
    void completed();

private:
    bool canStart();
    void start(const SlotBet& bet);
    void refuse();
    void placeAtOnce();
    void lastReelStopped();
    /// Follows `lastReelStopped` once any bonus symbols have been shown off.
    void superLastReelStopped();
    void completeSpinProcess();
    void showFinalWin();
    void settleHolds();
    bool hasBonusSymbols() const;

    MachineParts& parts_;
    WinPresentation presentation_;
    Timer bonusAnimTimer_;

    /// Null for a spin that has failed.
    SpinResultPtr result_;
    AmountVO coinSize_;
    /// The part of the balance that the credits do not show until the win has been counted.
    AmountVO incommingWinAmount_;
    bool nudging_ = false;
    bool holdsSettled_ = true;
};

} // namespace spincup
