#pragma once

#include "practice/contest/Entries.h"
#include "simulation/Crowd.h"
#include "simulation/FaultyNetwork.h"
#include "simulation/PrizeNotices.h"
#include "simulation/RandomPlayer.h"
#include "support/ScopedTest.h"

namespace spincup {

/// One run of the whole application under a random player, over a faulty network and an unreliable store.
/// All that happens follows from the seed. What it finds wrong fails the current test.
class Simulation {
public:
    explicit Simulation(int seed);

    /// Plays in bad weather, lets it clear, and looks at what is left.
    void run();

    const Reach& reach() const { return reach_; }
    QStringList log() const { return log_.lines(); }

    /// For tests of the checks themselves: the application, over a network that no longer fails.
    RunningApplication& calmApplication();
    /// Whatever the machine is doing, the player gets to another spin, the end of their credits or of the
    /// game.
    void expectPlayToGoOn();
    /// Afresh, through the login screen.
    void logIn();

private:
    ApplicationSetup drawSetup(int seed);
    void countReach();

    // What befalls the player besides the network.
    void meddle();
    void troubleStore();
    void fillBonusBar();
    void skipAhead();
    void transact(const std::function<void(practice::World&)>& work);

    // Afterwards.
    void clearUpBriefly();
    void heal();
    void lookAtAMachine();
    void goBackToAMachine();
    bool settle();
    bool isMachineAtRest() const;
    void lookAtTheFigures();
    void expectServersFigures();
    void pullAHandleThatHoldsAPick();
    void pickWhereAnAnswerWasLost();
    void expectServersPowerUps(const SpincupPlayerStatusVO& status, const practice::Entry& entry);
    void expectServersBonus(const SpincupPlayerStatusVO& status, const practice::Seat& seat);
    void expectMyTourneysAsServers();
    void expectNothingBusy();
    void expectTourneysToBePlayable();
    void expectPurchasesCreditedOnce();
    void expectAccountsToAgree();
    void expectTopBarAsShown();
    void expectNoSecretInLog();
    bool pressOnUntil(const std::function<bool()>& condition);
    bool showsServersCredits();

    CapturedLog log_;
    Dice dice_;
    ProcessScope scope_;
    /// How far the server's clock is ahead of the device's.
    Milliseconds skew_{0};
    /// The tournament of the machine that was shown last.
    double lastPlayed_ = 0;
    Reach reach_;
    RunningApplication app_;
    Books books_{app_.server.backend()};
    FaultyNetwork& network_;
    RandomPlayer player_;
    Crowd crowd_;
    PrizeNotices prizeNotices_{app_, network_, reach_};
};

} // namespace spincup
