/*
 * Declares the layer between the buttons and the machine: click handlers pass the player's wishes
 * on, and `refresh` sets the buttons from the model's state. The parts, spin cycle and automatic
 * spins are held by reference, so they must outlive this object.
 */
#pragma once

#include "machine/engine/controls/ButtonCollection.h"
#include "machine/engine/controls/Nudge.h"

namespace spincup {

class AutoSpins;
class SpinCycle;
struct MachineParts;

/// Wires a machine's buttons to what they do, and enables those that the machine's state allows.
class MachineControls : public QObject {
public:
    MachineControls(MachineParts& parts, SpinCycle& spinCycle, AutoSpins& autoSpins);

    void init();
    void destroy();

    // False until `init` has handed over the buttons.
    bool hasNudgeButtons() const { return nudge_.hasButtons(); }

private:
    void defaultButtonsInit();
    // Null if the layout has no place for the id.
    McButton* buttonOf(const QString& id) const;
    void followModel();

    void coinTypeAdd();
    void coinTypeSub();
    void linesPlus();
    void linesMinus();
    void btnBetPressed();
    void btnSpinPressed();
    void btnMaxPressed();
    void btnRebuyPressed();
    void btnAutospinPressed();
    void btnPaytablePressed();
    void btnSoundPressed();
    void showActiveLines();
    bool isToggled(const QString& id) const;

    void refresh();
    // The ids to disable in the present state; `refresh` enables the rest.
    QStringList blockedButtons() const;
    void updateAutospinButton();
    void showToggled(const QString& id, bool on);

    MachineParts& parts_;
    SpinCycle& spinCycle_;
    AutoSpins& autoSpins_;
    ButtonCollection allButtons_;
    Nudge nudge_;
};

} // namespace spincup
