#include "PracticeTest.h"
#include "platform/remoting/Consumer.h"
#include "practice/HttpFront.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace spincup {
namespace {

using namespace practice;
using namespace testing;

class ServerTest : public ScopedTest {
protected:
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

    void startServing()
    {
        startProgram({"--port", "0", "--seed", "1", "--all-titles"});
        ASSERT_TRUE(program.waitForReadyRead());
        origin = QString::fromUtf8(program.readLine()).trimmed().section(' ', -1);
        program.readAll();
    }

    void killAndRestart()
    {
        program.kill();
        ASSERT_TRUE(program.waitForFinished());
        startServing();
    }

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
    // The program follows the system's clock, so the test takes a weekly tournament that does not end today.
    const int day = QDateTime::currentDateTimeUtc().date().dayOfWeek();
    player.choose(day == Qt::Sunday ? 23 : 22);
    player.registerNext();
    player.registerNext();
    ASSERT_EQ(player.attempt(SpincupBuyPowerUpRequest{.powerUpID = PowerUpIds::HOLD}), TaskResult::OK);
    SpincupSpinResultVO last;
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

    killAndRestart();
    EXPECT_EQ(player.status()->bonusGameState().value(), picked.getBonusClickResult({}));
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(QFile::permissions(folder.filePath("signing-secret")) &
                 (QFile::ReadGroup | QFile::ReadOther));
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
    EXPECT_THAT(id.toDouble(), AllOf(Gt(0), Lt(2e14)));
    EXPECT_TRUE(own["email"].isString());
    EXPECT_FALSE(QImage::fromData(fetch(own["picture"]["data"]["url"].toString()).body).isNull());
    EXPECT_EQ(fetchJson(profileUrl("me", tokenOf("device-1"))), own);
    EXPECT_EQ(fetch(profileUrl("me", "forged")).status, 401);

    const QJsonDocument seenByOthers = fetchJson(profileUrl(id, "null"));
    EXPECT_EQ(seenByOthers["name"], own["name"]);
    EXPECT_FALSE(seenByOthers["email"].isString());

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
