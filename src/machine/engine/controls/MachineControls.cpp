/*
 * Connects the buttons of a machine to the bet, the spin cycle, the automatic spins and the model.
 * Clicks change those objects rather than the look of other buttons. The model's signals then lead
 * back to `refresh`, which works out from the whole state what is blocked, toggled or hidden.
 * `init` has to register the buttons before a refresh can reach them.
 */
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
    // The signals are followed from construction on; a refresh before `init` finds no registered
    // buttons to switch.
    followModel();
}

void MachineControls::init()
{
    // Comes first, because the rebuy lookup and `refresh` below find only registered buttons.
    defaultButtonsInit();
    parts_.holds.init(parts_.art.allOrNone<McButton>(parts_.layout.holdButtons));
    nudge_.init(parts_.art.allOrNone<McButton>(parts_.layout.nudgeButtons),
                [this](int reel) { spinCycle_.doNudge(reel); });
    if (McButton* rebuy = allButtons_.find("rebuy"))
        rebuy->setVisible(parts_.options.enableRebuy);
    // Brings the new buttons in line with a model that may have changed before they were
    // registered.
    refresh();
}

void MachineControls::destroy()
{
    allButtons_.destroy();
    parts_.holds.destroy();
    nudge_.destroy();
}

void MachineControls::defaultButtonsInit()
{
    struct Wiring {
        const char* id;
        void (MachineControls::*onClick)();
        const char* soundID = "";
        bool isToggle = false;
    };
    using Self = MachineControls;
    static constexpr Wiring WIRINGS[] = {
        {"add", &Self::coinTypeAdd, "changeCoin"},
        {"sub", &Self::coinTypeSub, "changeCoin"},
        {"bet", &Self::btnBetPressed, "rebuyAuto"},
        {"lines", &Self::linesPlus, "linesButton"},
        {"lines_plus", &Self::linesPlus, "linesButton"},
        {"lines_minus", &Self::linesMinus, "linesButton"},
        {"rebuy", &Self::btnRebuyPressed, "rebuyAuto"},
        {"spin", &Self::btnSpinPressed, "spinButton"},
        {"max", &Self::btnMaxPressed, "spinButton"},
        {"autospin", &Self::btnAutospinPressed, "rebuyAuto", true},
        {"paytable", &Self::btnPaytablePressed, "", true},
        {"sound", &Self::btnSoundPressed, "", true},
    };
    for (const Wiring& wiring : WIRINGS) {
        // The handler outlives this loop and keeps a reference to its row, which is why the table
        // must stay static.
        const auto onClick = [this, &wiring](McButton&) { (this->*wiring.onClick)(); };
        if (McButton* button = buttonOf(wiring.id))
            allButtons_.addInit(wiring.id, *button, onClick, wiring.soundID, wiring.isToggle);
    }
}

McButton* MachineControls::buttonOf(const QString& id) const
{
    const auto place = parts_.layout.buttons.find(id);
    // A layout may leave a button out; it is then not registered, and later calls for its id skip
    // it.
    if (place == parts_.layout.buttons.end())
        return nullptr;
    const MachineArt& art = parts_.art;
    // Art may lack the "max" button even if the layout gives it a place; the others are asked for
    // as required.
    return id == "max" ? art.optional<McButton>(place->second) : art.required<McButton>(place->second);
}

void MachineControls::followModel()
{
    using Model = MachineModel;
    for (const auto changed :
         {&Model::phaseChanged, &Model::freeSpinsChanged, &Model::turboSpinChanged,
          &Model::nuclearModeChanged, &Model::nudgeModeChanged, &Model::externalConfigbuttonsEnabledChanged,
          &Model::payTableOpenChanged, &Model::bonusDueChanged, &Model::bonusRunningChanged,
          &Model::autoSpinOnChanged, &Model::autoSpinOfferedChanged, &Model::autoSpinPendingChanged})
        connect(&parts_.model, changed, this, &MachineControls::refresh);
    // The pay table covers the nudge buttons, and its own button is locked until one of them is pressed.
    connect(&parts_.model, &Model::nudgeModeChanged, this, [this] {
        if (parts_.model.nudgeMode())
            parts_.model.setPayTableOpen(false);
    });
    // Holds are tied to the last spin's bet, so each bet change has to be checked against it.
    connect(&parts_.model, &Model::betChanged, this,
            [this] { parts_.holds.changeCoinSizeOrCoins(parts_.model.bet()); });
}

void MachineControls::coinTypeAdd()
{
    parts_.bet.coinTypeAdd();
}

void MachineControls::coinTypeSub()
{
    parts_.bet.coinTypeSub();
}

void MachineControls::linesPlus()
{
    parts_.bet.linesPlus();
    // The selector has already published the new bet, so the count read from the model is the new
    // one.
    showActiveLines();
}

void MachineControls::linesMinus()
{
    parts_.bet.linesMinus();
    showActiveLines();
}

void MachineControls::btnBetPressed()
{
    parts_.bet.coinsPlus();
}

void MachineControls::btnSpinPressed()
{
    spinCycle_.spin();
}

void MachineControls::btnMaxPressed()
{
    // The bet is raised before the spin is requested. Where the layout leaves coins out, "max"
    // plays all lines with the coins chosen so far.
    parts_.bet.maxLines();
    if (parts_.layout.maxTakesCoins)
        parts_.bet.maxCoins();
    btnSpinPressed();
}

void MachineControls::btnRebuyPressed()
{
    if (parts_.slotServer)
        parts_.slotServer->moneyToSlot();
}

void MachineControls::btnAutospinPressed()
{
    // The button flips before its handler runs, so this reads the state that the click has just
    // chosen.
    autoSpins_.switchOn(isToggled("autospin"));
}

void MachineControls::btnPaytablePressed()
{
    parts_.model.setPayTableOpen(isToggled("paytable"));
}

void MachineControls::btnSoundPressed()
{
    // Reversed on purpose of the toggle: switched on, the button means silence.
    parts_.slotSound.setSoundOn(!isToggled("sound"));
}

void MachineControls::showActiveLines()
{
    parts_.winLoop.showActiveLines(static_cast<int>(parts_.model.bet().payLines.size()));
}

bool MachineControls::isToggled(const QString& id) const
{
    // Needs a registered id. The callers are the click handlers of the very buttons they ask
    // about.
    return allButtons_.find(id)->toggled();
}

void MachineControls::refresh()
{
    const MachineModel& model = parts_.model;
    const QStringList blocked = blockedButtons();
    // Both calls skip buttons already in the wanted state, so a refresh does not disturb the look
    // of those that stay as they are.
    allButtons_.disable(blocked);
    allButtons_.enableAllExcept(blocked);
    updateAutospinButton();
    // The model can change without a click, for example when the nudge mode closes the pay table,
    // so the toggles are set from it.
    showToggled("autospin", model.autoSpinOn());
    showToggled("paytable", model.payTableOpen());
    nudge_.setButtonsVisible(model.nudgeMode());
    parts_.holds.tempHide((model.payTableOpen() && parts_.layout.payTableBlocksPlay) ||
                          (model.bonusRunning() && model.bonusDue()));
}

// The conditions widen step by step: `takenOver` implies `closed`, and `closed` implies `locked`.
// A running bonus game, for instance, blocks rebuy, the bet buttons, autospin, spin and max, but
// leaves the pay table and sound usable.
QStringList MachineControls::blockedButtons() const
{
    const MachineModel& model = parts_.model;
    const bool takenOver = model.nudgeMode() || model.nuclearMode();
    const bool closed = takenOver || model.bonusRunning();
    const bool locked = closed || !model.externalConfigbuttonsEnabled() ||
                        (model.payTableOpen() && parts_.layout.payTableBlocksPlay);

    QStringList blocked;
    if (model.nudgeMode())
        blocked << "sound";
    if (takenOver)
        blocked << "paytable";
    if (closed)
        blocked << "rebuy";
    // Autospin is not tied to the machine being at rest, so it can still be switched off while the
    // reels turn.
    if (closed || !model.isAtRest())
        blocked << QStringList{"add", "sub", "bet", "lines", "lines_plus", "lines_minus"};
    if (locked)
        blocked << "autospin";
    if (locked || !model.offersSpin())
        blocked << QStringList{"spin", "max"};
    return blocked;
}

void MachineControls::updateAutospinButton()
{
    McButton* button = allButtons_.find("autospin");
    if (!button)
        return;
    button->setVisible(parts_.model.autoSpinOffered());
    // With rebuy off the button moves into the free room, except on a five-reel machine whose
    // `enableAutospin` is off, where it keeps its place.
    const bool mayMove = parts_.options.enableAutospin || !parts_.config.hasFiveReels();
    if (!parts_.options.enableRebuy && mayMove)
        button->setY(LONE_AUTOSPIN_Y);
}

void MachineControls::showToggled(const QString& id, bool on)
{
    // Set only on a difference, since `setToggled` goes to the resting frame and would wipe out an
    // "over" look.
    if (McButton* button = allButtons_.find(id); button && button->toggled() != on)
        button->setToggled(on);
}

} // namespace spincup
