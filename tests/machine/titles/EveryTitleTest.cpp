/*
 * Holds each title's art, sounds and pay table against its own configuration, and plays the demo
 * that a title runs when opened without a host page. The tests are repeated per title and take
 * their expectations from the loaded configuration or the layout, so no title needs a list here.
 * Missing pieces show up as a null lookup or as an ERROR line in the log, which is why two of the
 * tests end by reading it.
 */
#include "platform/storage/Folders.h"
#include "support/ScopedTest.h"
#include "support/machine/HostedMachine.h"

namespace spincup {
namespace {

std::vector<std::string> titleNames()
{
    std::vector<std::string> names;
    for (const titles::Title& title : titles::allTitles())
        names.push_back(title.name.toStdString());
    return names;
}

// Counts direct children only; pictures nested in a child clip are not included.
std::ptrdiff_t picturesIn(const Clip& clip)
{
    return std::ranges::count_if(clip.displayList(), [](const DisplayObject* child) {
        return dynamic_cast<const Bitmap*>(child) != nullptr;
    });
}

class EveryTitle : public ScopedTest, public testing::WithParamInterface<std::string> {
protected:
    QStringList errors() const { return log.lines().filter("ERROR "); }

    const titles::Title title = HostedMachine::titleNamed(QString::fromStdString(GetParam()));
};

TEST_P(EveryTitle, HasTheArtAndTheSoundsThatItsCodeAndConfigurationName)
{
    HostedMachine m(title.name);
    // In nuclear play a result is placed on the reels within the call, so every symbol can be
    // shown without spinning.
    m.start().slot().setProperty(SlotProperty::NUCLEAR_MODE, "true");
    for (const SlotConfigReelVO& strip : m.config.reels.strips) {
        for (const SlotConfigReelSymbolVO& symbol : strip.symbols) {
            SlotSpinResultVO result = m.loss();
            // Symbols of all strips take their turn in the top left place, whichever reel they
            // belong to.
            result.reels[0][0] = symbol.id;
            m.answer(result);
            EXPECT_EQ(m.shownSymbols()[0][0], symbol.id);
        }
    }
    const MachineLayout layout =
        title.hasBonusGame ? MachineLayout::fiveReels() : MachineLayout::singleLine();
    const QString& effects = layout.effectsPanel;
    for (const QString& path :
         layout.holdButtons + layout.nudgeButtons +
             QStringList{"toppanel.winAnimation", "buttonpanel.statusText", effects + ".nuclearMC",
                         effects + ".freeSpinAnim", effects + ".freeSpinNumber"})
        EXPECT_NE(m.find<DisplayObject>(path), nullptr) << path.toStdString();
    // Comes last, so that it covers loading, starting and every symbol shown above.
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_P(EveryTitle, ShowsEveryWinInItsPayTable)
{
    HostedMachine m(title.name);
    m.start();
    for (int index = 0; const SlotConfigWinVO& win : m.config.wins.table) {
        SCOPED_TRACE(win.id.toStdString());
        // Titles with a bonus game name an entry after its win; the others number their rows from
        // row0 in table order, so index moves on only for them.
        const QString place = "toppanel.payTable." + (title.hasBonusGame ? win.id : concat("row", index++));
        const QString shown = m.text(title.hasBonusGame ? place : place + ".text1");
        // Only the first word is compared: the number of free spins if the win grants some,
        // otherwise the payout.
        EXPECT_EQ(shown.section(' ', 0, 0),
                  win.freeSpins > 0 ? toText(win.freeSpins) : toText(win.shownPayout));
        // Entries that are not clips give null here and have no pictures to count.
        if (const Clip* row = m.find(place))
            EXPECT_EQ(picturesIn(*row), 1 + std::ssize(win.reels)) << "its card, and a symbol for each reel";
    }
}

TEST_P(EveryTitle, OpenedByItselfPlaysItsDemo)
{
    Folders& folders = Folders::getInstance();
    // Must precede the machine: with the title's own movie as the address, it starts by itself
    // after two seconds, and start() is not called.
    folders.setApplicationAddress(
        QUrl::fromLocalFile(folders.applicationFolder() + '/' + title.moviePath()).toString());
    HostedMachine m(title.name);
    clock.advance(1999ms);
    EXPECT_FALSE(m.slot().isVisible());
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return m.slot().isVisible(); }));
    EXPECT_EQ(m.slot().getCredits(), AmountVO(9000));

    // Seven spins are a whole cycle on three reels; on five, the script ends with the bonus game.
    const auto isOver = [&] {
        return title.hasBonusGame ? m.bonusGame().isVisible() : log.count("Spin done") >= 7;
    };
    const McButton& spin = *m.find<McButton>("buttonpanel.btn_spin");
    // The limit of 20 ends the loop if the demo never gets to its end; the check after it then
    // fails.
    for (int spins = 0; spins < 20 && !isOver(); ++spins) {
        m.pressSpin();
        // The bonus game keeps the spin button locked, so its appearance has to end the wait as
        // well.
        m.runUntil([&] { return spin.isActive() || (title.hasBonusGame && isOver()); });
    }
    EXPECT_TRUE(isOver());
    EXPECT_FALSE(log.contains("Invalid win"));
    EXPECT_THAT(errors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Titles, EveryTitle, testing::ValuesIn(titleNames()),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace spincup
