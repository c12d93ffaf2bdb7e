/*
 * Takes the machine of each title through a fixed course and saves a picture at each stop: at
 * rest, pay table, spin, win, hold, free spins and, where the title has one, the bonus game. All
 * steps share one running machine, so each has to leave it fit for the next.
 */
#include "Gallery.h"

#include "support/machine/BonusMoves.h"

namespace spincup {
namespace {

class MachineScene {
public:
    MachineScene(Gallery& gallery, titles::Title title) : gallery_(gallery), title_(std::move(title))
    {
        machine_.start({.winsToCredit = false});
    }

    // The order counts: drawFreeSpins clicks the second hold button on top of the one that
    // drawPowerUps clicked.
    void draw()
    {
        save("rest");
        drawPayTable();
        drawWin();
        drawPowerUps();
        drawFreeSpins();
        if (title_.hasBonusGame)
            drawBonusGame();
    }

private:
    void save(const QString& moment)
    {
        gallery_.save(concat("machines/", title_.name, "-", moment), machine_.stage.grab());
    }

    void drawPayTable()
    {
        machine_.click("toppanel.btnPaytable");
        gallery_.expect(machine_.isShown("toppanel.payTable"), title_.name + " opens its pay table");
        save("paytable");
        // The same button closes the pay table, which would otherwise cover the pictures that
        // follow.
        machine_.click("toppanel.btnPaytable");
    }

    void drawWin()
    {
        machine_.pressSpin();
        // The spin has no answer yet, so the picture shows it under way.
        gallery_.clock().advanceFrames(5);
        save("spin");
        machine_.answer(machine_.win(machine_.config.wins.table.at(1).id));
        machine_.runUntil([this] { return !machine_.host.progress.empty(); });
        gallery_.clock().advanceFrames(8);
        save("win");
        machine_.runUntilDone();
    }

    void drawPowerUps()
    {
        machine_.slot().setProperty(SlotProperty::HOLD_BUTTONS, "true");
        machine_.play(machine_.loss());
        machine_.click(title_.hasBonusGame ? "toppanel.holdOne" : "toppanel.holdLeft");
        gallery_.clock().advance(1s);
        save("hold");
    }

    /// What can be on show at once around the reels: the free spins, a full bonus bar and the hold buttons.
    void drawFreeSpins()
    {
        machine_.click(title_.hasBonusGame ? "toppanel.holdTwo" : "toppanel.holdRight");
        SlotSpinResultVO result = machine_.loss();
        result.freeSpins = 5;
        if (title_.hasBonusGame) {
            result.bonusBarCount = 5;
            machine_.bonusSlot().setBonusBarCount(result.bonusBarCount);
        }
        machine_.pressSpin();
        machine_.answer(result);
        machine_.runUntil([this] {
            // Titles show the number in one panel or the other, so either will do.
            return machine_.isShown("toppanel.freeSpinNumber") ||
                   machine_.isShown("reelpanel.freeSpinNumber");
        });
        gallery_.clock().advanceFrames(6);
        save("freespins");
        // Strikes off the five free spins granted above before the machine is run to its end.
        machine_.slot().setProperty(SlotProperty::FREE_SPINS, "0");
        machine_.runUntilDone();
    }

    /// One field is open, and the pick of another is under way.
    void drawBonusGame()
    {
        const BonusMoves moves = BonusMoves::of(title_.name);
        // Must be set before the first pick below, or that pick would wait for an answer.
        machine_.host.answersPicksAtOnce = true;
        machine_.enterBonusGame();
        moves.open(machine_);
        moves.pick(machine_, 2);
        moves.release(machine_);
        gallery_.clock().advance(8s);
        moves.pick(machine_, 6);
        gallery_.clock().advanceFrames(16);
        gallery_.expect(machine_.bonusGame().isVisible(), title_.name + " opens its bonus game");
        save("bonus");
    }

    Gallery& gallery_;
    titles::Title title_;
    // Declared after title_, because members are initialised in this order and the machine needs
    // the name.
    HostedMachine machine_{title_.name};
};

// The constant exists for the effect of its initialiser, which adds one scene per title before
// `main`. The lambda holds a copy of the title and makes the machine when the scene is run.
[[maybe_unused]] const bool REGISTERED = [] {
    for (const titles::Title& title : titles::allTitles())
        Gallery::Entry("machine-" + title.name,
                       [title](Gallery& gallery) { MachineScene(gallery, title).draw(); });
    return true;
}();

} // namespace
} // namespace spincup
