/*
 * Drives a practice backend with the requests a client makes around its games: login, lobby lists,
 * registration, messages, bonuses and gifts. They go through a TaskCaller, which carries the login
 * and the chosen tournament from one call to the next, so the order of calls within a test
 * matters. Time moves where a test advances the shared clock, which lets limits be checked to the
 * millisecond. Where a state is awkward to reach by requests, a test reads or changes the World
 * inside a transaction.
 */
#include "PracticeTest.h"
#include "practice/players/Accounts.h"
#include "tournament/records/SlotDefinitionIds.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

using namespace practice;
using namespace testing;

const std::vector<int> ALL_MACHINES(SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS.begin(),
                                    SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS.end());

class LobbyTest : public PracticeTest {
protected:
    // Asking has effects: a welcome or a daily bonus handed out by one call is missing from the
    // next, so equal arguments can give different lists.
    std::vector<int> messageTypes(double offerId, int clientVersion = 2)
    {
        return messageTypes(player, offerId, clientVersion);
    }
    // Takes the caller as an argument so that a test can also ask for a second player. An offerId
    // of -1 is a poll, while 0 and 1 open the lobby.
    static std::vector<int> messageTypes(TaskCaller& caller, double offerId, int clientVersion = 2)
    {
        const auto reply = caller.ask(GetMessagesRequest{.offerId = offerId, .clientVersion = clientVersion});
        std::vector<int> types;
        std::ranges::transform(reply.msgList->array, std::back_inserter(types), &PlayerMessageVO::type);
        return types;
    }
};

TEST_F(LobbyTest, ADeviceKeepsItsPlayerAndANameBelongsToOnePlayer)
{
    // A copy, because logIn replaces player.login and the old session would be lost for the
    // comparison.
    const SpincupLoginResponseV21VO first = player.login;
    // The whole ID has to match: a 2, twelve digits and 07, fifteen characters in all.
    EXPECT_THAT(first.playerID.toStdString(), MatchesRegex("2[0-9]{12}07"));
    player.logIn("device-1");
    EXPECT_EQ(player.login.playerID, first.playerID);
    EXPECT_EQ(player.login.nickname, "Tester");
    EXPECT_NE(player.login.sessionID, first.sessionID);

    QString rivalsName;
    backend.transact([&](World& world) { rivalsName = world.rivals.all().front().name; });
    TaskCaller other(backend);
    // Each name fails for its own reason: "tester" differs from the taken "Tester" only in case, a
    // rival holds the second, the third is blank, and the last has 17 characters.
    for (const QString& name : QStringList{"tester", rivalsName, "  ", "Seventeen letters"})
        EXPECT_EQ(other.attempt(SpincupLoginRequest{.deviceid = "device-2", .nickname = name}),
                  TaskResult::NICKNAME_UNAVAILABLE);
    EXPECT_EQ(other.attempt(SpincupLoginRequest{}), TaskResult::PARAMETERS_MISSING);
    other.logIn("device-2");
    EXPECT_NE(other.login.playerID, first.playerID);
    EXPECT_GE(other.login.nickname->size(), 3);

    // A known device that logs in with a new name is renamed. The quote and the dashes must come
    // back unchanged, and the balance must survive the renaming.
    player.logIn("device-1", "x'); DROP--");
    EXPECT_EQ(player.login.nickname, "x'); DROP--");
    EXPECT_EQ(player.balance(), units(5000));
}

TEST_F(LobbyTest, ARefusalTellsTheTimeAndAMalformedRequestGetsAFault)
{
    // Makes the session one that the backend does not know, while the rest of the login stays
    // valid.
    player.login.sessionID += 1;
    const TaskResponse refusal = TaskCaller::responseIn(player.exchange(GetIntervalBonusRequest{}));
    EXPECT_EQ(refusal.result->data(), TaskResult::SESSION_NOT_FOUND);
    EXPECT_EQ(refusal.responseName, "getIntervalBonus");
    EXPECT_EQ(refusal.constructionTime, clock.now());
    EXPECT_EQ(refusal.liveDuration, 0);

    // Posts raw bytes, so that a test can send what a TaskCaller would not build.
    const auto post = [this](const QByteArray& body) {
        return backend.serve({QUrl(Backend::TASK_PATH), body});
    };
    // Finds the status that answers the first message of the packet. It needs a reply that can be
    // decoded, so it does not suit a packet refused with a bare 400.
    const auto faultOf = [&](const QByteArray& packet) {
        return amf::decodePacket(post(packet).body)
            .at(0)
            .statusOf(amf::decodePacket(packet).at(0))
            .value()
            .code;
    };
    const QByteArray products = TaskCaller::packetOf("getProducts", amf::toValue(GetProductsRequest{}));
    // Without its last three bytes the packet cannot be decoded, so the refusal is an HTTP status.
    // The packets below are well formed and get their fault inside a normal reply.
    EXPECT_EQ(post(products.chopped(3)).status, 400);
    EXPECT_EQ(faultOf(TaskCaller::packetOf("getRich", {})), "UnknownTask");
    // The task exists, but the body belongs to another request.
    EXPECT_EQ(faultOf(TaskCaller::packetOf("tourneySpin", amf::toValue(GetProductsRequest{}))), "BadRequest");
    EXPECT_EQ(faultOf(amf::encodePacket({amf::Message::call("genericTaskEndpoint.genericTask", 1, {})})),
              "BadRequest");
    EXPECT_EQ(faultOf(amf::encodePacket({amf::Message::call("other.operation", 1, {})})), "UnknownOperation");
}

TEST_F(LobbyTest, TheDefinitionsAreLeftOutOnlyForTheirOwnDate)
{
    const SpincupDefinitionListVO list =
        player.ask(SpincupDefinitionListRequest{{}, ALL_MACHINES}).list.value();
    // A set, because a machine may appear in several definitions; the check is that every allowed
    // machine has at least one and that no other machine appears.
    std::set<int> machines;
    for (const auto& definition : list.definitions) {
        machines.insert(definition->slotDef.id);
        EXPECT_FALSE(definition->slotDef.slotConfig->contains("<test"));
    }
    EXPECT_THAT(machines, UnorderedElementsAreArray(ALL_MACHINES));
    EXPECT_FALSE(player.ask(SpincupDefinitionListRequest{list.modified, ALL_MACHINES}).list);
    // Even a later date brings the list, so the dates are compared for equality and not for age.
    EXPECT_TRUE(player.ask(SpincupDefinitionListRequest{list.modified.addDays(1), ALL_MACHINES}).list);

    const auto& few = SlotDefinitionIds::ALLOWED_IOS_SLOT_DEF_IDS;
    const auto shortList =
        player.ask(SpincupDefinitionListRequest{{}, {few.begin(), few.end()}}).list.value();
    std::set<int> durations;
    for (const auto& definition : shortList.definitions) {
        durations.insert(definition->type.getDuration());
        EXPECT_THAT(few, Contains(definition->slotDef.id));
    }
    // The set yields its values in ascending order, as ElementsAre needs: two minutes, ten
    // minutes, an hour, a day and a week, in seconds.
    EXPECT_THAT(durations, ElementsAre(120, 600, 3600, 86'400, 604'800));
}

TEST_F(LobbyTest, ATitleJoinsTheLobbyWhenItsMovieIsInstalled)
{
    const QTemporaryDir folder;
    const QDir movies(folder.filePath(SlotDefinition::MODULE_FOLDER));
    // The practice folder is linked from the real installation, while the folder for the movies
    // starts empty, so the movies are all that differs.
    ASSERT_TRUE(movies.mkpath(".") &&
                QFile::link(installedApplicationFolder() + "/practice", folder.filePath("practice")));
    // Builds a new Backend for each call, as a restart would. The data folder stays the same, so
    // the date of the list can be compared across restarts.
    const auto listAfterStart = [&](const QDateTime& after) {
        Backend installed({.dataFolder = folder.path(), .applicationFolder = folder.path()});
        return TaskCaller(installed).ask(SpincupDefinitionListRequest{after, ALL_MACHINES}).list;
    };

    const SpincupDefinitionListVO before = listAfterStart({}).value();
    EXPECT_THAT(before.definitions, IsEmpty());
    EXPECT_FALSE(listAfterStart(before.modified));
    // Opening the file for writing creates it empty; its presence is enough for the title to be
    // offered.
    ASSERT_TRUE(QFile(movies.filePath("anglevo.rkm")).open(QIODevice::WriteOnly));
    const DefinitionList offered = listAfterStart(before.modified).value().definitions;
    ASSERT_THAT(offered, SizeIs(1));
    EXPECT_EQ(offered[0]->slotDef.id, SlotDefinitionIds::SLOT_FINWAKE_3);
}

TEST_F(LobbyTest, TheListChangesOnlyWhenAnInstanceRollsOver)
{
    const auto first = player.ask(SpincupGetCurrentTourneysRequest{0, ALL_MACHINES});
    EXPECT_TRUE(first.listChanged);
    // An instance's ID is its start in milliseconds plus the number of its definition.
    EXPECT_EQ(first.list[0].tourneyID, clock.nowMsecs() + int{FRUIT_FLASH});
    EXPECT_THAT(first.list, Contains(Field(&SpincupInstanceVO::playersRegisteredCount, Gt(100))));

    join(FRUIT_FLASH);
    // One millisecond before the rollover the list counts as unchanged, even though the player has
    // joined, yet the player counts in it are up to date.
    clock.advance(30s - 1ms);
    const auto later = player.ask(SpincupGetCurrentTourneysRequest{first.modified, ALL_MACHINES});
    EXPECT_FALSE(later.listChanged);
    EXPECT_GT(later.list[0].playersRegisteredCount, first.list[0].playersRegisteredCount);

    clock.advance(1ms);
    const auto rolled = player.ask(SpincupGetCurrentTourneysRequest{first.modified, ALL_MACHINES});
    EXPECT_TRUE(rolled.listChanged);
    // An instance that ends is replaced by its successor, so the length of the list stays the
    // same.
    EXPECT_EQ(rolled.list.size(), first.list.size());
}

TEST_F(LobbyTest, AWrongRegistrationIsRefusedWithoutCharge)
{
    player.choose(FRUIT_FLASH);
    using Request = SpincupRegisterRequest;
    // The ID is a floating-point number, so fractions and NaN have to be refused as well. A shift
    // of 120'000 ms is one whole instance: the one before is closed and the one after cannot be
    // found yet. A shift of 1000 ms hits no start at all.
    const std::pair<void (*)(Request&), TaskResult::Row> cases[] = {
        {[](Request& request) { request.registerCount = 2; }, TaskResult::TOURNEY_WRONG_REGCOUNT},
        {[](Request& request) { request.buyIn = units(1); }, TaskResult::TOURNEY_WRONG_BUYIN},
        {[](Request& request) { request.currency = Currency::GOLD; }, TaskResult::WRONG_CURRENCY},
        {[](Request& request) { request.tourneyID -= 120'000; }, TaskResult::TOURNEY_CLOSED},
        {[](Request& request) { request.tourneyID += 120'000; }, TaskResult::TOURNEY_NOT_FOUND},
        {[](Request& request) { request.tourneyID -= 1000; }, TaskResult::TOURNEY_NOT_FOUND},
        {[](Request& request) { request.tourneyID = NOT_A_NUMBER; }, TaskResult::TOURNEY_NOT_FOUND},
        {[](Request& request) { request.tourneyID += 0.5; }, TaskResult::TOURNEY_NOT_FOUND},
        {[](Request& request) { request.tourneyID = 1.5; }, TaskResult::TOURNEY_NOT_FOUND},
    };
    for (const auto& [spoil, refusal] : cases) {
        // Built anew for each case, so that a request has just one thing wrong with it.
        Request request = player.nextRegistration();
        spoil(request);
        EXPECT_EQ(player.attempt(request), refusal);
    }
    EXPECT_EQ(player.balance(), units(5000));

    backend.transact([&](World& world) {
        // Leaves 5000 - 4901 = 99, which is less than the buy-in.
        charge(world, player.login.playerID.toLongLong(), Currency::CASH, units(4901));
    });
    EXPECT_EQ(player.attempt(player.nextRegistration()), TaskResult::INSUFFICIENT_FUNDS);
    EXPECT_FALSE(player.status());
}

TEST_F(LobbyTest, EachPlayOnIsChargedOnceUntilTheTiersRunOut)
{
    player.choose(FRUIT_FLASH);
    AmountVO cashLeft = player.balance();
    AmountVO credits;
    // One first registration and then every play-on that the definition has.
    for (int count = 1; count <= 1 + player.definition->getNumberOfPlayons(); ++count) {
        const SpincupRegisterRequest request = player.nextRegistration();
        player.registerNext();
        // Sending the same request again must not charge twice: its registerCount is already used
        // up.
        EXPECT_EQ(player.attempt(request), TaskResult::TOURNEY_WRONG_REGCOUNT);
        // The subtraction changes cashLeft itself, so each round starts from the balance left by
        // the one before.
        EXPECT_EQ(player.balance(), cashLeft.subtract(request.buyIn));
        // Where the definition has no play-on credits for this count, the start amount is
        // expected.
        credits.add(player.definition->getPlayonCredits(count).value_or(player.definition->startAmount));
        EXPECT_EQ(player.status()->balance(), credits);
    }
    EXPECT_EQ(player.attempt(player.nextRegistration()), TaskResult::TOURNEY_WRONG_PLAYON);
}

/// About a third of the rivals of a two-minute instance are there from its start, and the rest come within
/// its first minute and a half.
TEST_F(LobbyTest, AnInstanceRefusesOnlyOnceItsListIsFullAndNoRivalJoinsItThen)
{
    join(FRUIT_FLASH);
    const int seats = player.definition->maxEntries;
    // Copies the choice of tournament along with the login; newcomerRegisters then replaces the
    // login.
    TaskCaller other = player;
    int devices = 0;
    const auto newcomerRegisters = [&] {
        // Clears the count copied from the player or left by the previous newcomer, since each new
        // device registers for the first time.
        other.entry.registerCount = 0;
        other.logIn(concat("other-", devices++));
        return other.attempt(other.nextRegistration());
    };
    // Leaves one seat free, which only a rival can take in the loop that follows.
    while (player.playersListed() < seats - 1)
        ASSERT_EQ(newcomerRegisters(), TaskResult::OK)
            << *player.playersListed() << " of " << seats << " listed";
    // Waits for a rival to take the last seat. By 100 s the last rivals are due, so the loop
    // cannot run on into the next instance.
    for (; player.playersListed() < seats && clock.elapsed() < 100s; clock.advance(5s))
        EXPECT_EQ(player.playersListed(), seats - 1);

    EXPECT_EQ(newcomerRegisters(), TaskResult::TOURNEY_FULL);
    // The player already has a seat, so a play-on is accepted although the list is full.
    EXPECT_EQ(player.attempt(player.nextRegistration()), TaskResult::OK);
    // Stops short of the end at 120 s and shows that later rivals do not push the list past its
    // limit.
    for (; clock.elapsed() < 119s; clock.advance(5s))
        EXPECT_EQ(player.playersListed(), seats);
    EXPECT_EQ(player.ask(SpincupGetWinboxDataRequest{player.entry.tourneyID}).limit.totalNumberOfPlayers,
              seats);
}

TEST_F(LobbyTest, ARunOpensWithTheIntervalBonusAndPollsBringNothingThatInterruptsAGame)
{
    using Type = PlayerMessageVO;
    // An outdated client is told to upgrade, and this does not use up the welcome, which still
    // comes two calls later.
    EXPECT_THAT(messageTypes(0, 1), ElementsAre(Type::INTERVAL_BONUS_MSG, Type::UPGRADE_MSG));
    EXPECT_THAT(messageTypes(-1), IsEmpty());
    EXPECT_THAT(messageTypes(0), ElementsAre(Type::INTERVAL_BONUS_MSG, Type::WELCOME_MSG));
    EXPECT_THAT(messageTypes(1), ElementsAre(Type::INTERVAL_BONUS_MSG, Type::SPECIAL_OFFER_MSG));

    clock.advance(24h);
    EXPECT_THAT(messageTypes(-1), IsEmpty());
    // The daily bonus may be paid in either currency, so the sum of both balances is compared.
    const AmountVO wealth = player.balance() + player.balance(Currency::GOLD);
    // Keeps a copy of the messages, because daily refers to one of them.
    const auto messages = player.ask(GetMessagesRequest{.clientVersion = 2}).msgList->array;
    // The cast throws if the last message is of another type.
    const auto& daily = dynamic_cast<const PlayerLottoMessageVO&>(*messages.back());
    // The second opening on the same day brings no daily bonus, and the balance below shows that
    // it was paid once.
    EXPECT_THAT(messageTypes(0), ElementsAre(Type::INTERVAL_BONUS_MSG));
    EXPECT_EQ(player.balance() + player.balance(Currency::GOLD), wealth + *daily.amount);
}

/// A client polls from the second login of its run on.
TEST_F(LobbyTest, TheFirstRequestForMessagesOfASessionGreetsThePlayerEvenIfItIsAPoll)
{
    using Type = PlayerMessageVO;
    TaskCaller other(backend);
    other.logIn("device-2");
    EXPECT_THAT(messageTypes(other, -1), ElementsAre(Type::INTERVAL_BONUS_MSG, Type::WELCOME_MSG));
    EXPECT_THAT(messageTypes(other, -1), IsEmpty());

    // A new session is greeted again, but the welcome belongs to the player's first one.
    other.logIn("device-2");
    EXPECT_THAT(messageTypes(other, -1), ElementsAre(Type::INTERVAL_BONUS_MSG));
    EXPECT_THAT(messageTypes(other, -1), IsEmpty());
}

TEST_F(LobbyTest, TheIntervalBonusIsPaidOnceAnHour)
{
    EXPECT_EQ(player.ask(GetIntervalBonusRequest{}).amount, units(500));
    clock.advance(59min);
    const GetIntervalBonusResponseVO early = player.ask(GetIntervalBonusRequest{});
    EXPECT_EQ(early.amount, AmountVO());
    // 59 of the 60 minutes have passed, so 60'000 ms remain.
    EXPECT_EQ(early.nextMilli, 60'000);
    clock.advance(1min);
    EXPECT_EQ(player.ask(GetIntervalBonusRequest{}).nextMilli, 3'600'000);
    // 5000 to start with and two payments of 500; the early request added nothing.
    EXPECT_EQ(player.balance(), units(6000));
}

TEST_F(LobbyTest, AGiftArrivesOnceADayAndOnlyFromOthers)
{
    TaskCaller giver(backend);
    giver.logIn("device-2");
    // The giver's own ID and an unknown one are passed over without failing the request.
    const SendGiftsRequest gifts{.playerIds = {player.login.playerID, giver.login.playerID, "nobody"}};
    // The second round falls on the same day: the gift is accepted again but does not arrive, so
    // the balance grows by 100 once.
    for (const QStringList& senders : {QStringList{giver.login.playerID}, QStringList()}) {
        EXPECT_EQ(giver.attempt(gifts), TaskResult::OK);
        EXPECT_EQ(player.ask(GetGiftsRequest{}).players, senders);
    }
    EXPECT_EQ(player.balance(), units(5100));
    EXPECT_THAT(giver.ask(GetGiftsRequest{}).players, IsEmpty());
}

TEST_F(LobbyTest, ProductsAndOnlinePlayersNeedNoSession)
{
    TaskCaller visitor(backend);
    EXPECT_THAT(visitor.ask(GetProductsRequest{}).products, SizeIs(10));
    // Being logged in is not enough to count as online; joining a tournament is.
    EXPECT_THAT(visitor.ask(GetOnlinePlayersRequest{}).players, Not(Contains(player.login.playerID)));
    join(FRUIT_FLASH);
    EXPECT_THAT(visitor.ask(GetOnlinePlayersRequest{}).players, Contains(player.login.playerID));
}

} // namespace
} // namespace spincup
