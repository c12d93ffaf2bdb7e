#pragma once

#include "machine/engine/MachineArt.h"
#include "machine/engine/MachineLayout.h"
#include "machine/engine/MachineModel.h"

namespace spincup {

/// The read-outs of a cabinet: fields that follow the model, the status line, the logo and the animations
/// of free spins and batch play.
class MachineDisplay : public QObject {
public:
    MachineDisplay(const MachineArt& art, const MachineLayout& layout, const MachineModel& model);

    void setStatusText(const QString& text);
    /// While set, a new status line appears in the first frame after it is drawn instead of holding that
    /// frame back.
    void setStatusShownWhenMade(bool shownWhenMade);
    /// Clears the status line too. True if the free-spin animation shows.
    bool showFreeSpins(int count);
    /// False if the art has no such animation.
    bool showNuclearAnim(bool on);
    void showWinAnimation(bool on);

private:
    void updateCreditsText();
    void updateCoinTypeText();
    void updateBetText();
    void updateLinesText();
    void updateTotalBetText();
    void updateWinCreditsText();
    void updateWinAmountText();
    void showField(const QString& path, const QString& text);
    bool showEffect(const QString& name, bool on);

    const MachineArt& art_;
    const MachineLayout& layout_;
    const MachineModel& model_;
};

/// The jackpot read-out. It shows its first amount at once, and takes a minute to reach each later one.
class ProgressiveDisplay {
public:
    explicit ProgressiveDisplay(const MachineArt& art);

    void setProgressive(AmountVO newAmount);
    void endProgressive() { progressiveTimer_.stop(); }

private:
    void updateProgressive();
    void show(AmountVO amount);

    QPointer<Clip> display_;
    AmountVO progressiveAmount_;
    AmountVO progressiveCountUp_;
    int stepsLeft_ = 0;
    Timer progressiveTimer_;
};

} // namespace spincup
