/*
 * Describes the three cabinets as plain data, built up in layers. A common base supplies the
 * shared buttons and the hold and nudge paths; the two three-reel cabinets add a second shared
 * layer before their own differences, and the five-reel cabinet builds on the base directly.
 * Whatever a layer leaves alone keeps the default from the struct, and an empty field path tells
 * the display to leave that value out.
 */
#include "machine/engine/MachineLayout.h"

namespace spincup {
namespace {

QStringList inTopPanel(QStringList names)
{
    for (QString& name : names)
        name = "toppanel." + name;
    return names;
}

// The number of hold buttons sets the number of reels: three names give 3 reels, five give 5. The
// nudge list should name as many.
MachineLayout cabinet(const QStringList& holdButtons, const QStringList& nudgeButtons)
{
    return {.reels = {.numberOfReels = static_cast<int>(holdButtons.size())},
            .buttons = {{"rebuy", "buttonpanel.btn_rebuy"},
                        {"autospin", "buttonpanel.btn_autospin"},
                        {"spin", "buttonpanel.btn_spin"},
                        {"max", "buttonpanel.btn_max"},
                        {"paytable", "toppanel.btnPaytable"},
                        {"sound", "toppanel.btnSound"}},
            .holdButtons = inTopPanel(holdButtons),
            .nudgeButtons = inTopPanel(nudgeButtons)};
}

MachineLayout threeReels()
{
    MachineLayout layout =
        cabinet({"holdLeft", "holdCenter", "holdRight"}, {"nudgeLeft", "nudgeCenter", "nudgeRight"});
    // QRect takes x, y, width and height, so this area runs from -53 to 177 vertically.
    layout.paylineArea = {116, -53, 525, 230};
    layout.effectsPanel = "reelpanel";
    layout.fields = {.credits = "reelpanel.field_totalcredits.field_totalcredits",
                     .coinSize = "reelpanel.field_cointype.value",
                     .winCredits = "reelpanel.field_win.field_win",
                     .winAmount = "reelpanel.field_paid.field_paid"};
    // insert() keeps an existing entry if the id is taken. These ids are new to the base set, so
    // both get in; to replace a base path, assign to it instead.
    layout.buttons.insert({{"add", "buttonpanel.btn_add"}, {"sub", "buttonpanel.btn_sub"}});
    layout.countUp = {.maxWinFactor = 1000, .singleStepLimit = 10, .maxSteps = 100};
    return layout;
}

} // namespace

// Shows the coins but leaves the paths for lines and total bet empty.
MachineLayout MachineLayout::singleLine()
{
    MachineLayout layout = threeReels();
    layout.fields.coins = "reelpanel.field_bet.field_bet";
    layout.buttons.emplace("bet", "buttonpanel.btn_bet");
    return layout;
}

MachineLayout MachineLayout::multiLine()
{
    MachineLayout layout = threeReels();
    layout.reels.symbolOffset = 7;
    // The same text field that shows the coins on the single-line cabinet shows the number of
    // lines here, so the coins path must stay empty or both values would write to it.
    layout.fields.lines = "reelpanel.field_bet.field_bet";
    layout.buttons.emplace("lines", "buttonpanel.btn_lines");
    layout.maxTakesCoins = false;
    layout.showPaylines = true;
    return layout;
}

MachineLayout MachineLayout::fiveReels()
{
    MachineLayout layout = cabinet({"holdOne", "holdTwo", "holdThree", "holdFour", "holdFive"},
                                   {"nudgeOne", "nudgeTwo", "nudgeThree", "nudgeFour", "nudgeFive"});
    layout.reels.symbolHeight = 134;
    layout.paylineArea = {36, -290, 684, 400};
    layout.effectsPanel = "toppanel";
    // Coins, win credits and win amount have no field here, which is why countsUpForHostOnly is
    // set below.
    layout.fields = {.credits = "buttonpanel.field_totalcredits.field_totalcredits",
                     .coinSize = "buttonpanel.field_cointype.value",
                     .lines = "buttonpanel.field_lines.value",
                     .totalBet = "buttonpanel.field_totalbet.value"};
    layout.buttons.insert({{"add", "buttonpanel.btn_cointype_plus"},
                           {"sub", "buttonpanel.btn_cointype_minus"},
                           {"lines_plus", "buttonpanel.btn_lines_plus"},
                           {"lines_minus", "buttonpanel.btn_lines_minus"}});
    layout.countUp = {.maxWinFactor = 10000, .singleStepLimit = 1, .maxSteps = 50};
    layout.bonusSymbolPause = 1500ms;
    layout.maxTakesCoins = false;
    // With this set, the display works out the total bet as if one coin were played, whatever the
    // bet holds.
    layout.totalBetPerCoin = true;
    layout.showPaylines = true;
    layout.keepsWinLoop = true;
    layout.countsUpForHostOnly = true;
    layout.payTableBlocksPlay = true;
    return layout;
}

} // namespace spincup
