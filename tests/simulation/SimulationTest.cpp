// SPINCUP_SEEDS=1-500 runs those seeds in place of the usual few, and SPINCUP_SEEDS=42 replays one.
// SPINCUP_SHOW_LOG=1 prints each run's whole log, in which the player's and the network's doings are told
// too.

#include "simulation/Simulation.h"

#include <iostream>

namespace spincup {
namespace {

auto seeds()
{
    const QStringList bounds = qEnvironmentVariable("SPINCUP_SEEDS", "1-4").split('-');
    return testing::Range(bounds.first().toInt(), bounds.last().toInt() + 1);
}

class SimulationTest : public testing::TestWithParam<int> {
protected:
    static void TearDownTestSuite()
    {
        for (const auto& [what, count] : std::exchange(reachOfAll, {}))
            std::cout << "reached " << count << '\t' << qPrintable(what) << '\n';
    }

    static inline Reach reachOfAll;
};

TEST_P(SimulationTest, LeavesNothingStuckOrLost)
{
    Simulation simulation(GetParam());
    simulation.run();

    for (const auto& [what, count] : simulation.reach())
        reachOfAll[what] += count;
    if (qEnvironmentVariableIsSet("SPINCUP_SHOW_LOG"))
        std::cout << qPrintable(simulation.log().join('\n')) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Seed, SimulationTest, seeds(), testing::PrintToStringParamName());

TEST(SimulationReplayTest, ASeedGivesTheSameRunTwice)
{
    const auto logOfRun = [] {
        Simulation simulation(5);
        simulation.run();
        QStringList log = simulation.log();
        log.removeIf([](const QString& line) { return line.contains("Mixer()"); }); // it has its own thread
        return log;
    };
    const QStringList first = logOfRun();
    const QStringList second = logOfRun();

    const auto [one, other] = std::ranges::mismatch(first, second);
    EXPECT_EQ(one == first.end() ? "" : *one, other == second.end() ? "" : *other);
}

} // namespace
} // namespace spincup
