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

    bool hasNudgeButtons() const { return nudge_.hasButtons(); }

private:
    void addButtons();
    void addButton(const QString& id, std::function<void()> action, const QString& soundId = {});
    void addToggle(const QString& id, std::function<void(bool on)> action, const QString& soundId = {});
    McButton* buttonOf(const QString& id) const;
    void followModel();

    void showActiveLines();
    void btnMaxPressed();
    void btnRebuyPressed();

    void refresh();
    QStringList blockedButtons() const;
    void updateAutospinButton();

    MachineParts& parts_;
    SpinCycle& spinCycle_;
    AutoSpins& autoSpins_;
    ButtonCollection allButtons_;
    Nudge nudge_;
};

} // namespace spincup
