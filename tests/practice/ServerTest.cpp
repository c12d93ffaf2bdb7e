#include "PracticeTest.h"
#include "platform/remoting/Consumer.h"
#include "practice/HttpFront.h"
#include "practice/World.h"
#include "practice/players/Names.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

namespace spincup {
namespace {

using namespace practice;
using namespace testing;

// Must equal the number of names that inventNickname can give. With fewer, everyNickname runs out
// of draws and the size assertion fails; with more, it stops early and the crowded folder leaves
// some names free.
constexpr int NICKNAMES = 9640;

/// The program follows the system's clock, so a test takes a weekly tournament that does not end today.
int weeklyDefinition()
{
    return QDateTime::currentDateTimeUtc().date().dayOfWeek() == Qt::Sunday ? 23 : 22;
}

/// Every nickname that can be invented, found by drawing until no new one turns up.
QStringList everyNickname()
{
    Random random(1);
    QSet<QString> seen;
    QStringList pool;
    // The cap matters only if the pool is smaller than NICKNAMES. With equally likely names, the
    // last of 9640 turns up after about 94,000 draws, far below ten million.
    for (int draw = 0; draw < 10'000'000 && pool.size() < NICKNAMES; ++draw) {
        const QString name = inventNickname(random);
        if (!seen.contains(name.toLower())) {
            seen.insert(name.toLower());
            pool.append(name);
        }
    }
    return pool;
}

class ServerTest : public ScopedTest {
protected:
    // Makes a blocking call of an asynchronous one: waitUntil returns once the callback has filled
    // reply. Without an answer the expectation fails and an empty reply is returned, so the test
    // goes on to its own checks.
    HttpReply fetch(const QString& url, std::optional<QByteArray> body = {})
    {
        std::optional<HttpReply> reply;
        const QObject owner;
        Http::send({url, std::move(body)}, &owner, [&](const HttpReply& outcome) { reply = outcome; });
        EXPECT_TRUE(waitUntil([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply());
    }

    QJsonDocument fetchJson(const QString& url, std::optional<QByteArray> body = {})
    {
        return QJsonDocument::fromJson(fetch(url, std::move(body)).body);
    }

    void startProgram(const QStringList& arguments)
    {
        program.start(QCoreApplication::applicationDirPath() + "/spincup-practice-server",
                      QStringList{"--data-dir", folder.path()} + arguments);
    }

    // Port 0 lets the system choose a free port, so the origin is known only from the last word of
    // the program's first line. A restart may bring another port; the player's function reads
    // origin at every call and so follows it.
    void startServing()
    {
        startProgram({"--port", "0", "--seed", "1", "--all-titles"});
        ASSERT_TRUE(program.waitForReadyRead());
        origin = QString::fromUtf8(program.readLine()).trimmed().section(' ', -1);
        program.readAll();
    }

    /// A data folder with `count` players, who hold every nickname and more, and a veteran among them who has
    /// joined today's weekly tournament and spun. Names are not indexed, as in a folder that an older server
    /// wrote. Gives the veteran's entry.
    SpincupRegisterResponseVO writeCrowdedFolder(int count)
    {
        Backend backend({.dataFolder = folder.path(), .seed = 1, .offersEveryTitle = true});
        TaskCaller veteran(backend);
        veteran.logIn("veteran", "Veteran");
        veteran.choose(weeklyDefinition());
        veteran.registerNext();
        veteran.ask(veteran.openingSpin());
        const QStringList pool = everyNickname();
        backend.transact([&](World& world) {
            // The veteran counts as the first of the players, so serials begin at 2. Serial 2
            // takes pool[0] and serial 9641 takes pool[9639], the last nickname; from 9642 on the
            // names are made of Crowd and the serial.
            for (int serial = 2; serial <= count; ++serial) {
                const QString name = serial - 2 < pool.size() ? pool[serial - 2] : concat("Crowd", serial);
                world.database.run(
                    "INSERT INTO players (id, name, interval_bonus_due, daily_bonus_due) VALUES (?, ?, 0, 0)",
                    AvatarIds::make(AvatarIds::DEVICE_PLAYERS, serial, 1), name);
            }
            world.database.run("DROP INDEX IF EXISTS players_by_name");
        });
        return veteran.entry;
    }

    // A kill gives the program no chance to save anything, so what the new process knows must have
    // been in the folder already. The player keeps its login and entry.
    void killAndRestart()
    {
        program.kill();
        ASSERT_TRUE(program.waitForFinished());
        startServing();
    }

    // Declared before program so that it is destroyed after it: the destructor of QProcess kills a
    // program that still runs, and only then is the folder removed.
    QTemporaryDir folder;
    QProcess program;
    QString origin;
    TaskCaller player{
        [this](const QByteArray& packet) { return fetch(origin + Backend::TASK_PATH, packet).body; }};
};

TEST_F(ServerTest, AKilledServerHasLostNothingThatItConfirmed)
{
    startServing();
    player.logIn("device-1", "Survivor");
    player.choose(weeklyDefinition());
    player.registerNext();
    player.registerNext();
    ASSERT_EQ(player.attempt(SpincupBuyPowerUpRequest{.powerUpID = PowerUpIds::HOLD}), TaskResult::OK);
    SpincupSpinResultVO last;
    // Spins until one starts a bonus game, so that the kill falls while a game waits for its
    // clicks. The restarted server is then compared with last, the newest spin that was confirmed.
    while (!last.startBonusGame)
        last = player.ask(player.openingSpin()).result.value();
    const AmountVO cash = player.balance();

    killAndRestart();
    const auto status = player.status();
    ASSERT_TRUE(status && status->bonusGameState());
    EXPECT_EQ(status->bonusGameState()->remainingClickCount, 3);
    EXPECT_EQ(status->winnings(), last.winnings);
    EXPECT_EQ(status->balance(), last.balance);
    EXPECT_EQ(status->regCount(), 2);
    EXPECT_THAT(status->powerUps(), SizeIs(1));
    EXPECT_EQ(player.balance(), cash);
    const auto picked = player.ask(SpincupBonusClickRequest{.clickFieldID = 2});

    // One click has been made now, so this kill falls in a bonus game that is under way: the state
    // after it must equal the answer to the click.
    killAndRestart();
    EXPECT_EQ(player.status()->bonusGameState().value(), picked.getBonusClickResult({}));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::permissions(folder.filePath("signing-secret")) &
                 (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(ServerTest, AmongAHundredThousandPlayersANewDeviceIsNamedAtOnceAndUniquely)
{
    ASSERT_EQ(everyNickname().size(), NICKNAMES);
    const SpincupRegisterResponseVO veteransEntry = writeCrowdedFolder(100'000);
    startServing();
    qint64 slowest = 0;
    // Every nickname is taken, so the server must find a name outside the pool, still of at most
    // 16 characters. Only the slowest login counts, against a limit of 50 milliseconds.
    for (int device = 1; device <= 20; ++device) {
        QElapsedTimer timer;
        timer.start();
        player.logIn(concat("newcomer-", device));
        slowest = std::max(slowest, timer.elapsed());
        EXPECT_LE(player.login.nickname->size(), 16);
    }
    EXPECT_LT(slowest, 50);

    player.logIn("veteran");
    EXPECT_EQ(player.login.nickname, "Veteran");
    player.choose(weeklyDefinition());
    player.entry = veteransEntry;
    ASSERT_TRUE(player.status());
    EXPECT_EQ(player.status()->regCount(), 1);
    const SpincupSpinResultVO spun = player.ask(player.openingSpin()).result.value();
    EXPECT_EQ(player.status()->balance(), spun.balance);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    // Opened only after the program has ended, so that its writes are all in. The 100,000 players
    // of the crowd, with the veteran among them, and the 20 newcomers make 100,020 rows.
    Database database(folder.filePath("practice.sqlite"));
    EXPECT_EQ(database.number("SELECT count(*) FROM players"), 100'020);
    EXPECT_EQ(
        database.number("SELECT count(*) FROM (SELECT 1 FROM players GROUP BY name HAVING count(*) > 1)"), 0);
}

TEST_F(ServerTest, SigtermEndsTheServerWithinTwoSecondsWhateverARequestIsDoing)
{
    const QObject owner;
    // The write lock of SQLite is held as long as the returned holder lives, so a login that has
    // to write must wait.
    const auto loginThatWaitsForTheDatabase = [&]() -> std::shared_ptr<void> {
        auto holder = std::make_shared<Database>(folder.filePath("practice.sqlite"));
        holder->run("BEGIN IMMEDIATE");
        const QByteArray packet = TaskCaller::packetOf(
            SpincupLoginRequest::requestName, amf::toValue(SpincupLoginRequest{.deviceid = "waiting"}));
        Http::send({origin + Backend::TASK_PATH, packet}, &owner, [](const HttpReply&) {});
        return holder;
    };
    const auto headThatIsStillArriving = [&]() -> std::shared_ptr<void> {
        auto socket = std::make_shared<QTcpSocket>();
        socket->connectToHost(QUrl(origin).host(), static_cast<quint16>(QUrl(origin).port()));
        EXPECT_TRUE(socket->waitForConnected());
        // The empty line that would end the head is left out, so the program has to go on waiting
        // for the rest.
        socket->write("POST /amf HTTP/1.1\r\nHost: 127.0.0.1\r\n");
        EXPECT_TRUE(socket->waitForBytesWritten());
        return socket;
    };
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> cases[] = {
        {"a login that waits for the database", loginThatWaitsForTheDatabase},
        {"a head that is still arriving", headThatIsStillArriving},
    };
    for (const auto& [name, keepBusy] : cases) {
        startServing();
        const std::shared_ptr<void> busy = keepBusy();
        QElapsedTimer timer;
        timer.start();
        // Half a second for the request to reach the program; the timer then starts again, so only
        // the shutdown is measured.
        ASSERT_TRUE(waitUntil([&] { return timer.hasExpired(500); }));
        timer.start();
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(10'000)) << name;
        EXPECT_LT(timer.elapsed(), 2000) << name;
        EXPECT_EQ(program.exitCode(), 0) << name;
    }
}

TEST_F(ServerTest, ABadArgumentGetsOneLine)
{
    Backend backend(PracticeStandIn::defaultOptions());
    const HttpFront occupier(backend);
    const QString takenPort = occupier.origin().section(':', -1);
    for (const QString& argument :
         QStringList{"--port=65536", "--port=" + takenPort, "--seed=x", "--data-dir=/dev/null/x",
                     "--secret-file=/dev/null", "--colour"}) {
        startProgram({argument});
        ASSERT_TRUE(program.waitForFinished()) << qPrintable(argument);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_EQ(program.readAllStandardError().count('\n'), 1) << qPrintable(argument);
    }
}

TEST_F(ServerTest, ASocialProfileLogsInWithItsOwnTokenOnly)
{
    Backend backend({});
    const HttpFront front(backend);
    origin = front.origin();
    const auto profileUrl = [&](const QString& id, const QString& token) {
        return front.settings()["profile-url"].replace("${uid}", id).replace("${access_token}", token);
    };
    const auto tokenOf = [&](const QByteArray& device) {
        return fetchJson(origin + "/social/token", device)["access_token"].toString();
    };
    const QString token = tokenOf("device-1");
    const QJsonDocument own = fetchJson(profileUrl("me", token));
    const QString id = own["id"].toString();
    // Stays below the ids of rivals, which have fifteen digits and begin with 2, so the two cannot
    // be confused.
    EXPECT_THAT(id.toDouble(), AllOf(Gt(0), Lt(2e14)));
    EXPECT_TRUE(own["email"].isString());
    EXPECT_FALSE(QImage::fromData(fetch(own["picture"]["data"]["url"].toString()).body).isNull());
    EXPECT_EQ(fetchJson(profileUrl("me", tokenOf("device-1"))), own);
    EXPECT_EQ(fetch(profileUrl("me", "forged")).status, 401);

    const QJsonDocument seenByOthers = fetchJson(profileUrl(id, "null"));
    EXPECT_EQ(seenByOthers["name"], own["name"]);
    EXPECT_FALSE(seenByOthers["email"].isString());

    // Another device's token, an invented one and none at all are refused alike, although the
    // device itself is the right one.
    for (const OptionalText& wrong :
         {OptionalText(tokenOf("device-2")), OptionalText("forged"), OptionalText()})
        EXPECT_EQ(player.attempt(
                      SpincupLoginRequest{.deviceid = "device-1", .access_token = wrong, .playerid = id}),
                  TaskResult::WRONG_USERNAME_PASSW);
    EXPECT_EQ(player.ask(SpincupLoginRequest{.access_token = token, .playerid = id}).nickname,
              own["name"].toString());
}

TEST_F(ServerTest, APushedTextReachesAConsumerUntilTheServerEnds)
{
    Backend backend({});
    std::optional<HttpFront> front(backend);
    const Channel channel{"push", Channel::Kind::STREAMING, front->settings()["data-push-url"]};
    Consumer consumer(std::make_shared<ChannelSet>(channel), "global-push-data", "");
    QString heard;
    QObject::connect(&consumer, &Consumer::message,
                     [&](const amf::Value& body) { heard = *body.getIf<QString>(); });
    consumer.subscribe();
    // A text pushed before the subscription stands may not be heard, so each check pushes again
    // until one arrives.
    ASSERT_TRUE(waitUntil([&] {
        front->push("Hello");
        return heard == "Hello";
    }));
    EXPECT_EQ(fetch(*channel.url, "no packet").status, 400);

    front.reset();
    EXPECT_TRUE(waitUntil([&] { return !consumer.subscribed(); }));
}

TEST_F(ServerTest, ATournamentThatEndedWhileTheServerWasDownIsSettledOnce)
{
    BackendOptions options = PracticeStandIn::defaultOptions();
    options.dataFolder = folder.path();
    PracticeStandIn& server = PracticeStandIn::install(options);
    origin = PracticeStandIn::ORIGIN;
    player.logIn("device-1");
    player.ask(GetMessagesRequest{}); // as at a login, so that the prize's message comes by a poll
    player.choose(9);
    player.registerNext();
    player.registerNext();
    player.registerNext();
    while (player.ask(player.openingSpin()).result->winnings < player.definition->prizeLimit.cutOff) {
    }
    const AmountVO before = player.balance();

    clock.advance(2h);
    // After the first restart the tournament is settled, the prize paid and one message waiting.
    // The second must find it settled: the balance stays at before plus prize and there is no
    // further message.
    for (const int messagesLeft : {1, 0}) {
        server.restart();
        const AmountVO prize = player.ask(SpincupGetPlayerResultsRequest{}).results.at(0)->cash;
        EXPECT_GT(prize, AmountVO());
        EXPECT_EQ(player.balance(), before + prize);
        EXPECT_EQ(player.ask(GetMessagesRequest{.offerId = -1}).msgList->length(), messagesLeft);
    }
}

} // namespace
} // namespace spincup
