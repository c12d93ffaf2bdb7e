#include "Gallery.h"

#include "support/machine/HostedMachine.h"

namespace spincup {
namespace {

class MachineScene {
public:
    MachineScene(Gallery& gallery, titles::Title title) : gallery_(gallery), title_(std::move(title))
    {
        machine_.start({.winsToCredit = false});
    }

    void draw()
    {
        save("rest");
        drawPayTable();
        drawWin();
        drawPowerUps();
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
        machine_.click("toppanel.btnPaytable");
    }

    void drawWin()
    {
        machine_.pressSpin();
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

    /// Gets as far as one pick, in the games whose fields come without a choice before them.
    void drawBonusGame()
    {
        machine_.host.answersPicksAtOnce = true;
        machine_.enterBonusGame();
        if (machine_.bonusGame().fields().find(2))
            machine_.pickField(2);
        gallery_.clock().advance(3s);
        gallery_.expect(machine_.bonusGame().isVisible(), title_.name + " opens its bonus game");
        save("bonus");
    }

    Gallery& gallery_;
    titles::Title title_;
    HostedMachine machine_{title_.name};
};

[[maybe_unused]] const bool REGISTERED = [] {
    for (const titles::Title& title : titles::allTitles())
        Gallery::Entry("machine-" + title.name,
                       [title](Gallery& gallery) { MachineScene(gallery, title).draw(); });
    return true;
}();

} // namespace
} // namespace spincup
