/*
 * Builds the client that the tournament tests share, together with the definitions, statuses and
 * answers of a scripted server. The constructors put the popups, settings and commands in place;
 * then enterLobby logs a player in and lists two instances, and play takes the player from there
 * to a loaded machine. The active instance has to be set before the machine is made, because the
 * machine reads its balance and is destroyed when the instance changes.
 */
#include "tournament/TournamentTest.h"

#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"
#include "tournament/lobby/ITourneyPopups.h"
#include "tournament/tasks/TournamentCommands.h"

namespace spincup {
namespace {

// One object is made for each interface, but both write to the same list, so errors and lobby
// popups keep their common order. The list belongs to the test.
struct PopupNotes final : IErrorPopup, ITourneyPopups {
    explicit PopupNotes(QStringList& list) : notes(list) {}

    void show(const QString& code, std::optional<ExternalMessageOption> reload, const QString&, bool) override
    {
        // What the reload option holds is not noted, just that there was one.
        notes.append(reload ? code + "+reload" : code);
    }

    void showNotEnoughFunds(Currency currency) override { notes.append(concat("not enough ", currency)); }
    void showTourneyClosed() override { notes.append("closed"); }
    void showTourneyFull() override { notes.append("full"); }
    void hideAutoRebuy() override {}

    void showAutoRebuy(AmountVO credits, QPointF point) override
    {
        notes.append(concat("added ", credits, " at ", point.x(), ",", point.y()));
    }

    QStringList& notes;
};

} // namespace

// GoogleTest finds this by the argument's namespace and prints amounts as text when a comparison
// fails.
void PrintTo(const AmountVO& amount, std::ostream* out)
{
    *out << amount.toString().toStdString();
}

ClientTest::ClientTest()
{
    ProcessScope::provide<IErrorPopup>(std::make_unique<PopupNotes>(popups));
    ProcessScope::provide<ITourneyPopups>(std::make_unique<PopupNotes>(popups));
    loadDefaultSettings();
    mainModel().init(true);
    registerTournamentCommands(mainModel().mainController());
    // A machine holds the credits of the instance it was made for, so it must not live on into
    // another. The lambda has no context object to end the connection, so the connection is kept
    // in watches_.
    watches_.add(
        QObject::connect(&server, &SpincupServer::activeTourneyChanged, [this] { machine.reset(); }));
}

void ClientTest::connectToServer()
{
    mainModel().setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>());
}

AmountVO ClientTest::account(Currency currency)
{
    return mainModel().accounts()->getAccount(currency)->balance();
}

void ClientTest::startPurchase(int powerUp) const
{
    // This just dispatches the event. The caller has to let the answer arrive, by advancing the
    // clock or answering the request.
    SpincupBuyPowerUpEvent(server.tourneyPlayerID(), *server.powerUps().getPower(powerUp)).dispatch();
}

TournamentTest::TournamentTest()
{
    // The setting has to come before connectToServer, which sets up the services from the
    // settings. Requests end up at the scripted transport.
    setSetting("data-server-url", "http://127.0.0.1/amf");
    connectToServer();
}

std::shared_ptr<SpincupDefinition> TournamentTest::definition(int id)
{
    const auto made =
        std::make_shared<SpincupDefinition>(SpincupDefinition{.id = id,
                                                              .name = concat("Cup ", id),
                                                              .buyIn = AmountVO(500),
                                                              .currency = Currency::CASH,
                                                              .startAmount = AmountVO(10'000),
                                                              .type = SpincupScheduleType::MIN10,
                                                              .maxEntries = 50,
                                                              .playon = {{.start = 2,
                                                                          .end = 3,
                                                                          .cost = AmountVO(200),
                                                                          .addedAmount = AmountVO(5'000),
                                                                          .currency = Currency::GOLD}}});
    // The loop relies on the power-up ids running without a gap from AUTOSPIN to MULTIBIG.
    for (int powerUp = PowerUpIds::AUTOSPIN; powerUp <= PowerUpIds::MULTIBIG; ++powerUp) {
        made->availablePowerUps.push_back({.powerUpID = powerUp,
                                           .count = powerUp == PowerUpIds::AUTOSPIN ? 25 : 1,
                                           .amount = AmountVO(100),
                                           .currency = Currency::GOLD});
    }
    return made;
}

std::vector<TournamentTest::Mishap> TournamentTest::mishaps()
{
    // They cover the stages at which an answer can fail: the connection, the envelope, the result
    // code, and a record of another type under a code of success. Each one answers its call, so a
    // call can suffer just one.
    return {{"refused", [](const Call& call) { call.answer(TaskResult::fromCode(103)); }},
            {"session gone", [](const Call& call) { call.answer(TaskResult::SESSION_NOT_FOUND); }},
            {"no result code", [](const Call& call) { call.answer(std::nullopt); }},
            {"no envelope", [](const Call& call) { call.answerRaw("nonsense"); }},
            {"another record", [](const Call& call) { call.answer(TaskResult::OK, amf::toValue(FUNDS)); }},
            {"fault", [](const Call& call) { call.breakConnection(); }}};
}

std::shared_ptr<SpincupPlayerStatusVO> TournamentTest::statusIn(double tourneyID)
{
    // This is what a buy-in leaves behind: one entry, the full start amount, and registration 101
    // for ALPHA or 102 for BETA.
    const auto made = std::make_shared<SpincupPlayerStatusVO>();
    made->setTourneyID(tourneyID);
    made->setTourneyPlayerID(registrationIn(tourneyID));
    made->setRegCount(1);
    made->setBalance(AmountVO(10'000));
    return made;
}

void TournamentTest::enterLobby()
{
    mainModel().setSessionID(SESSION);
    mainModel().setPlayerID(PLAYER);
    // The balances are set directly, so there is no account request to answer before a test
    // begins.
    mainModel().accounts()->setBalance(Currency::CASH, FUNDS);
    mainModel().accounts()->setBalance(Currency::GOLD, FUNDS);
    list.setDefinitionList({definition(1), definition(2)});
    listInstances({{ALPHA}, {BETA}});
    model.navigateToPlayLobbyScreen();
}

void TournamentTest::listInstances(std::vector<SpincupInstanceVO> instances, bool listChanged)
{
    list.requestCurrentTourneysList();
    // The request must already be waiting here, since take throws if the client sent none.
    wire.take<SpincupGetCurrentTourneysRequest>().succeed({std::move(instances), 7, listChanged});
}

void TournamentTest::play(double tourneyID)
{
    const TourneyPtr tourney = list.getTourneyFromId(tourneyID);
    // A player whom a list has already registered is not charged again.
    if (!tourney->playerRegistered()) {
        SpincupRegisterEvent(tourney).dispatch();
        confirmRegistration();
    }
    // Setting the instance can destroy the present machine, and the new one reads the active
    // instance's balance, so emplace comes last.
    server.setActiveTourney(tourney);
    model.navigateToPlayScreen();
    machine.emplace(server);
}

void TournamentTest::confirmRegistration()
{
    const auto call = wire.take<SpincupRegisterRequest>();
    // The reply repeats the count that the client asked for, so this serves buy-ins and play-ons
    // alike: a second entry in ALPHA is answered with 101, 2 and ALPHA.
    call.succeed(
        {registrationIn(call.request.tourneyID), call.request.registerCount, call.request.tourneyID});
}

} // namespace spincup
