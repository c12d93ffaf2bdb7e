// SPINCUP_SEEDS=1-500 runs those seeds in place of the usual few, and SPINCUP_SEEDS=42 replays one.
// SPINCUP_SHOW_LOG=1 prints each run's whole log, in which the player's and the network's doings are told
// too.

#include "simulation/Simulation.h"
#include "popups/tournament/offers/SpincupUpgradeNeededPopupFB.h"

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

/// Both ways out of it end the application, which a run takes no notice of, so the demand stays on top.
TEST(SimulationCheckTest, TakesADemandForANewerClientForTheEndOfPlay)
{
    Simulation simulation(2);
    RunningApplication& app = simulation.calmApplication();
    simulation.logIn();
    app.closePopups();
    app.navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    app.advance(1s);
    const auto& listed = tourneyServer().tourneys().tourneyList().items();
    ASSERT_THAT(listed, testing::Not(testing::IsEmpty()));
    tourneyServer().setActiveTourney(*std::ranges::max_element(listed, {}, &SpincupVO::getRemainingTime));
    app.navigateTo(SpincupModel::SPINCUP_DETAILS_SCREEN);
    openPopup<SpincupUpgradeNeededPopupFB>();
    app.finishZoom();

    simulation.expectPlayToGoOn();
}

} // namespace
} // namespace spincup
