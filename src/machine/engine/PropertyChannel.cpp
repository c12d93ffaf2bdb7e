/*
 * Gives the host access to a machine's settings through two tables of small functions, one for
 * writing and one for reading, keyed by property name. Both are filled at construction and act
 * directly on the shared model and hold buttons, so a written value reaches display and controls
 * through the model's signals. The tables differ: some names can only be read and others only
 * written.
 */
#include "machine/engine/PropertyChannel.h"

#include "machine/engine/MachineParts.h"
#include "machine/engine/controls/MachineControls.h"

namespace spincup {
namespace {

using Text = const QString&;

int toCount(Text value)
{
    // Negative input becomes 0, so "-3" sets no spins.
    return std::max(0, toInteger(parseNumber(value)));
}

/// For the switches that ignore whatever is neither "true" nor "false".
bool toSwitch(Text value, bool current)
{
    // Other text keeps the current state: "maybe" leaves true as true and false as false.
    return value == "true" || (current && value != "false");
}

/// A batch would take the picks of a bonus game out of the player's hands.
bool allowsNuclear(const MachineModel& model)
{
    // The credits must cover two spins: at a total bet of 50 cents, 100 cents are enough and 99
    // are not.
    return model.credits().cents >= 2 * model.bet().total().cents && !model.bonusDue();
}

} // namespace

PropertyChannel::PropertyChannel(MachineParts& parts, const MachineControls& controls) : parts_(parts)
{
    addSetters(controls);
    addGetters();
}

bool PropertyChannel::setProperty(const QString& name, const QString& value)
{
    Logging::debug("SlotRootBase.setProperty(): ", name, "=", value);
    const auto setter = setters_.find(name);
    if (setter == setters_.end())
        return false;
    // After release the value is dropped, yet the answer is still true: it says that the name is
    // known, not that the value was taken.
    if (!parts_.model.released())
        setter->second(value);
    return true;
}

OptionalText PropertyChannel::getProperty(const QString& name) const
{
    Logging::debug("SlotRootBase.getProperty(): ", name);
    const auto getter = getters_.find(name);
    // An unknown name gives no text at all, which differs from a known property whose text is
    // empty.
    return getter == getters_.end() ? OptionalText() : getter->second();
}

void PropertyChannel::addSetters(const MachineControls& controls)
{
    using namespace SlotProperty;
    MachineModel& model = parts_.model;
    // The functions hold references to the model and the controls, and some hold this object, so
    // all of them must outlive the table. Switches without toSwitch() read anything but "true" as
    // off. Nudge mode also stays off on a cabinet without nudge buttons.
    setters_ = {
        {CREDITS, [&](Text value) { model.setCredits(AmountVO::parse(value)); }},
        {FREE_SPINS, [&](Text value) { model.setFreeSpins(toCount(value)); }},
        {AUTO_SPINS, [&](Text value) { model.setAutoSpins(toCount(value)); }},
        {BUTTONS_ENABLED,
         [&](Text value) {
             model.setExternalConfigbuttonsEnabled(toSwitch(value, model.externalConfigbuttonsEnabled()));
         }},
        {TURBO_SPIN, [&](Text value) { model.setTurboSpin(toSwitch(value, model.turboSpin())); }},
        {NUCLEAR_MODE, [&](Text value) { model.setNuclearMode(value == "true"); }},
        {NUDGE_MODE, [&](Text value) { model.setNudgeMode(value == "true" && controls.hasNudgeButtons()); }},
        {HOLD_BUTTONS, [this](Text value) { parts_.holds.setButtonsVisible(value == "true"); }},
        {DECIMALS, [&](Text value) { model.setDecimals(value == "true"); }},
    };
}

void PropertyChannel::addGetters()
{
    using namespace SlotProperty;
    const MachineModel& model = parts_.model;
    // Coin size, coins, paylines and the two permissions have no setter, so setProperty() answers
    // false for them. Nudge mode and decimals can be set but not read back. Reading goes on
    // working after release.
    getters_ = {
        {CREDITS, [&] { return toText(model.credits()); }},
        {FREE_SPINS, [&] { return toText(model.freeSpins()); }},
        {AUTO_SPINS, [&] { return toText(model.autoSpins()); }},
        {BUTTONS_ENABLED, [&] { return toText(model.externalConfigbuttonsEnabled()); }},
        {TURBO_SPIN, [&] { return toText(model.turboSpin()); }},
        {NUCLEAR_MODE, [&] { return toText(model.nuclearMode()); }},
        {HOLD_BUTTONS, [this] { return toText(parts_.holds.buttonsVisible()); }},
        {COIN_SIZE, [&] { return toText(model.bet().coinSize); }},
        {COINS, [&] { return toText(model.bet().coins); }},
        {PAYLINES, [&] { return toText(model.bet().payLines); }},
        {ALLOW_NUDGE, [this] { return toText(allowsNudge()); }},
        {ALLOW_NUCLEAR, [&] { return toText(allowsNuclear(model)); }},
    };
}

bool PropertyChannel::allowsNudge() const
{
    const MachineModel& model = parts_.model;
    // The presentation of a win is not in this list, so a nudge can be on offer while the win is
    // still being shown.
    const bool busy = model.spinning() || model.autoSpinPending() || model.freeSpins() > 0 ||
                      model.nudgeMode() || model.nuclearMode() || model.inBonusGame();
    return model.allowNudge() && !busy && !parts_.holds.isCoinSizeOrCoinsChanged(model.bet());
}

} // namespace spincup
