#pragma once

#include "support/ScopedTest.h"
#include "tournament/ScriptedGameServer.h"
#include "tournament/ScriptedMachine.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/LobbyTasks.h"

#include <optional>

namespace spincup {

void PrintTo(const AmountVO& amount, std::ostream* out);

/// The tournament side of the client with its commands registered, and no window.
class ClientTest : public ScopedTest {
protected:
    ClientTest();

    /// To the game server that the settings name.
    static void connectToServer();
    static AmountVO account(Currency currency);

    /// The active instance and the player's status in it.
    SpincupVO& active() const { return *server.activeTourney(); }
    SpincupPlayerStatusVO& status() const { return *active().playerStatus(); }
    int stateOf(int powerUp) const { return server.powerUps().getPower(powerUp)->status; }
    void startPurchase(int powerUp) const;

    /// Every popup so far: an error as its support code, with "+reload" if one was offered.
    QStringList popups;
    SpincupModel& model = tourneyModel();
    SpincupServer& server = tourneyServer();
    SpincupList& list = server.tourneys();
    /// Unloaded, as by the play screen, when the active instance changes.
    std::optional<ScriptedMachine> machine;

private:
    Watches watches_;
};

/// A client whose game server is played by the test. Two ten-minute tournaments begin when the test does.
class TournamentTest : public ClientTest {
protected:
    using Call = ScriptedGameServer::Call;

    /// A way for a task to go wrong.
    struct Mishap {
        const char* name;
        std::function<void(const Call&)> happenTo;
    };

    static constexpr double SESSION = 8'123'456'789;
    static constexpr auto PLAYER = "200000000000107";
    static constexpr double ALPHA = SteppedScheduler::DEFAULT_START_MSECS + 1;
    static constexpr double BETA = SteppedScheduler::DEFAULT_START_MSECS + 2;
    static constexpr AmountVO FUNDS{100'000};

    TournamentTest();

    /// 100.00 credits for 5.00 cash, two play-ons of 50.00 credits for 2.00 gold, power-ups for 1.00 gold.
    static std::shared_ptr<SpincupDefinition> definition(int id);
    static std::vector<Mishap> mishaps();
    /// Registration ids are 100 plus the definition's id.
    static int registrationIn(double tourneyID) { return 100 + toInteger(tourneyID - ALPHA) + 1; }
    static std::shared_ptr<SpincupPlayerStatusVO> statusIn(double tourneyID);

    /// Logs in and loads both instances.
    void enterLobby();
    void listInstances(std::vector<SpincupInstanceVO> instances, bool listChanged = true);
    /// Buys in if the player has not yet, and loads a machine.
    void play(double tourneyID);
    void confirmRegistration();

    ScriptedGameServer& wire = ProcessScope::provide<HttpTransport>(std::make_unique<ScriptedGameServer>());
};

} // namespace spincup
