/*
 * Puts the demo servers in the host's place and checks that they can run a machine without further
 * help. The slot server replays results from a configuration's test section, and the bonus server
 * answers picks with fixed values. A test attaches the server, presses the buttons and lets the
 * clock run, then reads the collected results or the credits.
 */
#include "MachineTest.h"

#include "machine/engine/harness/BonusTestBase.h"
#include "machine/engine/harness/SlotTestBase.h"

namespace spincup {
namespace {

using testing::ElementsAre;

class Harness : public MachineTest {
protected:
    /// Puts the demo server in the host's place, on a small three-reel configuration.
    void serve(const QString& results)
    {
        document.load_string(
            qUtf8Printable("<m visible='3'><coins currency='USD' min='1' max='1'><coin value='1'/></coins>"
                           "<paylines><payline viewId='1'/></paylines><test>" +
                           results + "</test></m>"));
        // The server is built on the slot of a newly loaded machine and has read its script before
        // the slot gets to use it.
        server.emplace(load("orchava").slot(), document.document_element());
        server->parseXML(document.document_element());
        machine->slot().setSlotServer(&*server);
    }

    // Collects each finished spin's result, so that a test can compare the results themselves,
    // null included.
    struct Server : SlotTestBase {
        using SlotTestBase::SlotTestBase;
        void spinDone(SpinResultPtr result) override { done.push_back(result); }
        std::vector<SpinResultPtr> done;
    };

    // The nodes given to the server belong to this document. Being declared first, it is destroyed
    // after the server.
    pugi::xml_document document;
    std::optional<Server> server;
};

TEST_F(Harness, CyclesThroughItsScriptForThreeAutomaticSpins)
{
    const QString reel = "<reel><symbol id='lime'/><symbol id='pear'/><symbol id='melon'/></reel>";
    serve("<result payout='2.50' credits='99' freeSpins='-1' startBonusGame='false'>" + reel.repeated(3) +
          "<win name='x' scatter='0'/></result><result startBonusGame='yes'>" + reel.repeated(3) +
          "</result>");
    EXPECT_EQ(get(SlotProperty::CREDITS), "90.00");
    machine->click("buttonpanel.btn_autospin");
    clock.advance(60s);

    ASSERT_EQ(server->done.size(), 3U);
    const SlotSpinResultVO& first = *server->done[0];
    // The credits come from the payout of 2.50, cut to 2, and not from the credits attribute of
    // 99. The negative count becomes 0, and "false" and "0" read as false.
    EXPECT_EQ(std::tuple(first.credits, first.freeSpins, first.startBonusGame, first.wins[0].scatter),
              std::tuple(2, 0, false, false));
    // "yes" is read as true.
    EXPECT_TRUE(server->done[1]->startBonusGame);
    // Two results serve three spins, so the third gets the very same object as the first.
    EXPECT_EQ(server->done[2], server->done[0]);
    EXPECT_EQ(get(SlotProperty::CREDITS), "1000.00");
}

TEST_F(Harness, WithoutAScriptLogsAndStopsTheReels)
{
    serve({});
    machine->pressSpin();
    clock.advance(5s);
    EXPECT_TRUE(log.contains("scripts no results"));
    // The spin still ends, with a null result, so that the reels do not turn for ever.
    EXPECT_THAT(server->done, ElementsAre(nullptr));
}

TEST_F(Harness, ServesBonusGamesOfThreeFixedPicks)
{
    // With this option the machine adds the win to its own credits, where the test can measure it.
    HostedMachine& m = open("vinetrot", {.winsToCredit = true});
    BonusTestBase bonusServer(m.bonusSlot());
    m.bonusSlot().setBonusServer(&bonusServer);
    for (const auto& [fields, won] :
         {std::pair(std::array{1, 4, 12}, 220), std::pair(std::array{1, 15, 24}, 1020)}) {
        m.enterBonusGame();
        const AmountVO before = m.slot().getCredits();
        for (const int field : fields)
            m.pickField(field);
        // A click after the third pick wins nothing and is logged, once in each of the two games.
        bonusServer.clickBonusField(2);
        clock.advance(5s);
        EXPECT_EQ((m.slot().getCredits() - before).numberValue(), won);
    }
    EXPECT_EQ(log.count("Bonus game has ended, no more clicks allowed!"), 2);
}

} // namespace
} // namespace spincup
