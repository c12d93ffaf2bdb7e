#include "machine/engine/controls/MachineControls.h"

#include "machine/engine/MachineParts.h"
#include "machine/engine/spin/AutoSpins.h"
#include "machine/engine/spin/SpinCycle.h"

namespace spincup {
namespace {

/// Where the automatic-spin button stands when it has the rebuy button's room too.
constexpr int LONE_AUTOSPIN_Y = 27;

} // namespace

MachineControls::MachineControls(MachineParts& parts, SpinCycle& spinCycle, AutoSpins& autoSpins)
    : parts_(parts), spinCycle_(spinCycle), autoSpins_(autoSpins), allButtons_(parts.slotSound),
      nudge_(parts.slotSound)
{
    followModel();
}

void MachineControls::init()
{
    addButtons();
    parts_.holds.init(parts_.art.allOrNone<McButton>(parts_.layout.holdButtons));
    nudge_.init(parts_.art.allOrNone<McButton>(parts_.layout.nudgeButtons),
                [this](int reel) { spinCycle_.doNudge(reel); });
    if (McButton* rebuy = allButtons_.find("rebuy"))
        rebuy->setVisible(parts_.options.enableRebuy);
    refresh();
}

void MachineControls::destroy()
{
    allButtons_.destroy();
    parts_.holds.destroy();
    nudge_.destroy();
}

void MachineControls::addButtons()
{
    BetSelector& bet = parts_.bet;
    const auto changeLines = [this, &bet](void (BetSelector::*step)()) {
        return [this, &bet, step] {
            (bet.*step)();
            showActiveLines();
        };
    };
    addButton(
        "add", [&bet] { bet.coinTypeAdd(); }, "changeCoin");
    addButton(
        "sub", [&bet] { bet.coinTypeSub(); }, "changeCoin");
    addButton(
        "bet", [&bet] { bet.coinsPlus(); }, "rebuyAuto");
    addButton("lines", changeLines(&BetSelector::linesPlus), "linesButton");
    addButton("lines_plus", changeLines(&BetSelector::linesPlus), "linesButton");
    addButton("lines_minus", changeLines(&BetSelector::linesMinus), "linesButton");
    addButton(
        "rebuy", [this] { btnRebuyPressed(); }, "rebuyAuto");
    addButton(
        "spin", [this] { spinCycle_.spin(); }, "spinButton");
    addButton(
        "max", [this] { btnMaxPressed(); }, "spinButton");
    addToggle(
        "autospin", [this](bool on) { autoSpins_.switchOn(on); }, "rebuyAuto");
    addToggle("paytable", [this](bool on) { parts_.model.setPayTableOpen(on); });
    addToggle("sound", [this](bool muted) { parts_.slotSound.setSoundOn(!muted); });
}

void MachineControls::addButton(const QString& id, std::function<void()> action, const QString& soundId)
{
    if (McButton* button = buttonOf(id))
        allButtons_.addInit(
            id, *button, [action = std::move(action)](McButton&) { action(); }, soundId);
}

void MachineControls::addToggle(const QString& id, std::function<void(bool on)> action,
                                const QString& soundId)
{
    const auto onClick = [action = std::move(action)](McButton& button) { action(button.toggled()); };
    if (McButton* button = buttonOf(id))
        allButtons_.addInit(id, *button, onClick, soundId, true);
}

McButton* MachineControls::buttonOf(const QString& id) const
{
    const auto place = parts_.layout.buttons.find(id);
    if (place == parts_.layout.buttons.end())
        return nullptr;
    const MachineArt& art = parts_.art;
    return id == "max" ? art.optional<McButton>(place->second) : art.required<McButton>(place->second);
}

void MachineControls::followModel()
{
    using Model = MachineModel;
    for (const auto changed :
         {&Model::phaseChanged, &Model::freeSpinsChanged, &Model::turboSpinChanged,
          &Model::nuclearModeChanged, &Model::nudgeModeChanged, &Model::buttonsEnabledChanged,
          &Model::payTableOpenChanged, &Model::bonusDueChanged, &Model::bonusRunningChanged,
          &Model::autoSpinOnChanged, &Model::autoSpinOfferedChanged, &Model::autoSpinPendingChanged})
        connect(&parts_.model, changed, this, &MachineControls::refresh);
    connect(&parts_.model, &Model::betChanged, this, [this] { parts_.holds.changeBet(parts_.model.bet()); });
}

void MachineControls::showActiveLines()
{
    parts_.winLoop.showActiveLines(static_cast<int>(parts_.model.bet().payLines.size()));
}

void MachineControls::btnMaxPressed()
{
    parts_.bet.maxLines();
    if (parts_.layout.buttons.contains("bet"))
        parts_.bet.maxCoins();
    spinCycle_.spin();
}

void MachineControls::btnRebuyPressed()
{
    if (parts_.slotServer)
        parts_.slotServer->moneyToSlot();
}

void MachineControls::refresh()
{
    const MachineModel& model = parts_.model;
    const QStringList blocked = blockedButtons();
    allButtons_.disable(blocked);
    allButtons_.enableAllExcept(blocked);
    updateAutospinButton();
    nudge_.setButtonsVisible(model.nudgeMode());
    parts_.holds.tempHide((model.payTableOpen() && parts_.layout.payTableBlocksPlay) ||
                          (model.bonusRunning() && model.bonusDue()));
}

QStringList MachineControls::blockedButtons() const
{
    const MachineModel& model = parts_.model;
    const bool takenOver = model.nudgeMode() || model.nuclearMode();
    const bool closed = takenOver || model.bonusRunning();
    const bool locked =
        closed || !model.buttonsEnabled() || (model.payTableOpen() && parts_.layout.payTableBlocksPlay);

    QStringList blocked;
    if (model.nudgeMode())
        blocked << "sound";
    if (takenOver)
        blocked << "paytable";
    if (closed)
        blocked << "rebuy";
    if (closed || !model.isAtRest())
        blocked << "add"
                << "sub"
                << "bet"
                << "lines"
                << "lines_plus"
                << "lines_minus";
    if (locked)
        blocked << "autospin";
    if (locked || !model.offersSpin())
        blocked << "spin"
                << "max";
    return blocked;
}

void MachineControls::updateAutospinButton()
{
    McButton* button = allButtons_.find("autospin");
    if (!button)
        return;
    const MachineModel& model = parts_.model;
    button->setVisible(model.autoSpinOffered());
    if (button->toggled() != model.autoSpinOn())
        button->setToggled(model.autoSpinOn());
    const bool mayMove = parts_.options.enableAutospin || !parts_.config.hasFiveReels();
    if (!parts_.options.enableRebuy && mayMove)
        button->setY(LONE_AUTOSPIN_Y);
}

} // namespace spincup
