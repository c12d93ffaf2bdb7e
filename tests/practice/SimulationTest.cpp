/*
 * Plays every slot title by itself, without players or requests, and holds its figures against
 * bounds. A Tally collects stakes, winnings and spins, either by playing a seat until its credits
 * are gone or, for three reels, by counting all stop positions. The first test judges the return
 * and the bonus games, the second how often one entry reaches the cut-off. Fixed seeds give the
 * same result on each run.
 */
#include "practice/Backend.h"
#include "practice/catalogue/Catalogue.h"
#include "practice/slots/Game.h"

#include <gmock/gmock.h>

namespace spincup::practice {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int TITLE_COUNT = 20;

struct Tally {
    double staked = 0;
    double won = 0;
    double spins = 0;
    double paidSpins = 0;
    double bonusGames = 0;

    /// Plays the seat's credits away.
    void play(const SlotMachine& machine, Seat seat, Random random)
    {
        const Bet bet = machine.openingBet();
        Game game(machine, seat, random);
        while (game.canSpin(bet)) {
            const Spin spin = game.spinUnattended(bet);
            staked += spin.spend.cents;
            spins += 1;
            paidSpins += spin.spend > AmountVO() ? 1 : 0;
            bonusGames += spin.startsBonusGame ? 1 : 0;
        }
        won += seat.winnings.cents;
    }

    /// The exact figures of three reels. A free spin is a bet that is not staked.
    void countEveryWindow(const Title& title)
    {
        const Bet bet = title.machine->openingBet();
        const auto strips = MachineConfig::parse(*title.definition.slotConfig).value().reels.strips;
        const auto length = [&](int reel) { return static_cast<int>(strips.at(reel).getNumberOfSymbols()); };
        // Takes index apart into one stop for each reel, the first running fastest. With lengths
        // 3, 4 and 5, index 17 gives 17 % 3 = 2, 5 % 4 = 1 and 5 / 4 = 1.
        for (int index = 0, windows = length(0) * length(1) * length(2); index < windows; ++index) {
            const Stops stops{index % length(0), index / length(0) % length(1),
                              index / length(0) / length(1)};
            staked += bet.total().cents;
            for (const Hit& hit : title.machine->hits(stops, bet)) {
                won += bet.worth(hit.credits).cents;
                // Free spins take stakes back: a window that costs a bet of 100 and brings 2 free
                // spins adds 100 - 200 = -100.
                staked -= bet.total().cents * hit.freeSpins;
            }
        }
    }
};

/// SPINCUP_SIMULATION_SCALE multiplies the number of spins, for a closer look after a change to the strips.
int scaled(int count)
{
    // Without the variable, or with a text that is no number, the value read is 0 and max makes it
    // 1.
    return count * std::max(qEnvironmentVariableIntValue("SPINCUP_SIMULATION_SCALE"), 1);
}

class SimulationTest : public testing::TestWithParam<int> {
protected:
    // Members are initialised in this order, and title and machine refer into catalogue, so it
    // must stay first.
    const Catalogue catalogue{installedApplicationFolder(), true};
    const Title& title = catalogue.titles().at(GetParam());
    const SlotMachine& machine = *title.machine;
};

TEST_P(SimulationTest, ATitleReturnsMostOfItsBetsAndBringsItsBonusGameOftenEnough)
{
    SCOPED_TRACE(qPrintable(title.key));
    Tally tally;
    if (machine.reelCount() == 3) {
        // Their rare top prizes would take millions of spins to even out.
        tally.countEveryWindow(title);
    } else {
        const AmountVO credits(machine.openingBet().total().cents * scaled(100'000));
        tally.play(machine, {.balance = credits}, Random(1));
        RecordProperty("spinsPerBonusGame", std::to_string(tally.spins / tally.bonusGames));
        EXPECT_GE(tally.paidSpins / tally.bonusGames, 40);
        EXPECT_LE(tally.spins / tally.bonusGames, 100);
    }
    RecordProperty("title", title.key.toStdString());
    RecordProperty("return", std::to_string(tally.won / tally.staked));
    EXPECT_THAT(tally.won / tally.staked, AllOf(Ge(0.90), Le(0.97)));
}

TEST_P(SimulationTest, ASingleEntryReachesTheCutOffAboutEveryOtherTime)
{
    const int entries = scaled(400);
    int tourneys = 0;
    for (const Tourney& tourney : catalogue.tourneys()) {
        if (tourney.title != &title)
            continue;
        ++tourneys;
        const SpincupDefinition& definition = *tourney.definition;
        double reached = 0;
        for (int entry = 0; entry < entries; ++entry) {
            Tally tally;
            tally.play(machine, {.balance = definition.startAmount}, Random(1).branch(definition.id, entry));
            reached += tally.won >= definition.prizeLimit.cutOff.cents ? 1 : 0;
        }
        RecordProperty("cutOff" + std::to_string(definition.id), std::to_string(reached / entries));
        EXPECT_THAT(reached / entries, AllOf(Ge(0.35), Le(0.55))) << qPrintable(definition.name);
    }
    // Counted so that a title without a tournament fails instead of passing with nothing checked.
    EXPECT_GT(tourneys, 0) << qPrintable(title.key);
}

// The range ends before TITLE_COUNT, so the indexes are 0 to 19; a title beyond them would not be
// tested.
INSTANTIATE_TEST_SUITE_P(Titles, SimulationTest, testing::Range(0, TITLE_COUNT));

} // namespace
} // namespace spincup::practice
