/*
 * Sends the game's task events over HTTP to a loopback server and checks what the replies do to
 * the model. An event's dispatch() produces a request, nextRequest() picks it up, recordOf()
 * unpacks the record inside it, and answer() wraps a result in the matching reply. Failures end
 * either in the ShownErrors popup or in the log. Timeouts and periodic refreshes are driven by the
 * simulated clock, while network replies are waited for.
 */
#include "core/StaticUtils.h"
#include "platform/amf/Packet.h"
#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"
#include "server/protocol/GeneralRecords.h"
#include "server/social/GiftList.h"
#include "server/tasks/GeneralTasks.h"
#include "support/ScopedTest.h"
#include "support/http/LoopbackServer.h"

namespace spincup {
namespace {

// Too large for 32 bits, so a session id cut down to an int on its way would be noticed. A double
// holds whole numbers of this size exactly.
constexpr double SESSION = 8'123'456'789;

/// Each error as its support code, with "+reload" if one was offered.
struct ShownErrors final : IErrorPopup {
    QStringList shown;

    void show(const QString& code, std::optional<ExternalMessageOption> reload, const QString&, bool) override
    {
        shown.append(reload ? code + "+reload" : code);
    }
};

class TaskTest : public ScopedTest {
protected:
    TaskTest()
    {
        loadDefaultSettings();
        connectTo(server.url("/amf"));
        mainModel().init(true);
        mainModel().setSessionID(SESSION);
    }

    static void connectTo(const QString& url)
    {
        // The config is created anew after the setting has changed, so calls made from here on use
        // the new address.
        setSetting("data-server-url", url);
        mainModel().setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>());
    }

    const ServedRequest& nextRequest()
    {
        EXPECT_TRUE(waitUntil([&] { return server.requests().size() > requestsSeen; }));
        // Tests keep this reference while further requests arrive, so the server must not move
        // earlier requests when its list grows.
        return server.requests().at(requestsSeen++);
    }

    static amf::Message callOf(const ServedRequest& request) { return amf::decodePacket(request.body).at(0); }

    template <typename Request>
    static Request recordOf(const ServedRequest& request)
    {
        // The call body is a list of envelopes, and the first one carries the record. value()
        // throws if either does not decode into the expected type, which ends the test.
        const auto envelope = amf::fromValue<std::vector<TaskRequest>>(callOf(request).body).value().at(0);
        EXPECT_EQ(envelope.requestName, Request::requestName);
        return amf::fromValue<Request>(envelope.transferObject).value();
    }

    void answer(const ServedRequest& request, std::optional<TaskResult> result, amf::Value record = {})
    {
        // The server time is set one hour ahead and the reply claims to have taken 250 ms, so that
        // both parts can be recognized in the clock offset.
        const TaskResponse response{.responseName = "getAccount",
                                    .result = result,
                                    .transferObject = std::move(record),
                                    .constructionTime = clock.now().addSecs(3600),
                                    .liveDuration = 250};
        // The answer is built from the call itself, which ties it to the right request when
        // several are open.
        request.reply(amf::encodePacket({callOf(request).answerWithResult(amf::toValue(response))}));
    }

    LoopbackServer server;
    std::size_t requestsSeen = 0;
    QStringList& errors = ProcessScope::provide<IErrorPopup>(std::make_unique<ShownErrors>()).shown;
};

TEST_F(TaskTest, BalancesTravelOverHttpIntoTheirAccountsInAnyOrder)
{
    GetAccountEvent(Currency::CASH).dispatch();
    const ServedRequest& cash = nextRequest();
    GetAccountEvent(Currency::GOLD).dispatch();
    const ServedRequest& gold = nextRequest();
    EXPECT_EQ(callOf(cash).target, "genericTaskEndpoint.genericTask");
    EXPECT_EQ(recordOf<GetAccountRequest>(gold).sessionID, SESSION);
    EXPECT_EQ(recordOf<GetAccountRequest>(gold).currency, Currency::GOLD);

    AccountList& accounts = *mainModel().accounts();
    // Gold was asked for second but is answered first, so the model has to go by the reply and not
    // by the order of the calls.
    answer(gold, TaskResult::OK, amf::toValue(GetAccountResponseVO{AmountVO(700), Currency::GOLD}));
    ASSERT_TRUE(waitUntil([&] { return accounts.hasAccount(Currency::GOLD); }));
    answer(cash, TaskResult::OK, amf::toValue(GetAccountResponseVO{AmountVO(12'300), Currency::CASH}));
    ASSERT_TRUE(waitUntil([&] { return accounts.hasAccount(Currency::CASH); }));

    EXPECT_EQ(accounts.getAccount(Currency::GOLD)->balance(), AmountVO(700));
    EXPECT_EQ(accounts.getAccount(Currency::CASH)->balance(), AmountVO(12'300));
    // One hour is 3,600,000 ms, and the 250 ms of live duration are added to it.
    EXPECT_EQ(StaticUtils::serverTimeMsecs() - clock.nowMsecs(), 3'600'250);
    EXPECT_FALSE(log.contains(toText(SESSION)));
}

TEST_F(TaskTest, EveryFailureHasExactlyOneOutcomeAndChangesNoAccount)
{
    using Mishap = std::function<void(const ServedRequest&)>;
    // The class name is right and the currency is there, but the balance is missing, so the reply
    // decodes as an object and still cannot be used.
    const amf::Object withoutBalance{"spincup.GetAccountResponseVO",
                                     {{"currency", amf::toValue(Currency())}}};
    // Outcomes that begin with "getAccount_" are popup codes; the other three are found in the
    // log. A reload is offered when no proper reply came, as with an HTTP error, garbled data or a
    // timeout, but not for the error code 103 sent by the server.
    const std::pair<Mishap, QString> cases[] = {
        {[&](auto& request) { answer(request, TaskResult::fromCode(103)); }, "getAccount_103"},
        {[&](auto& request) { answer(request, TaskResult::SESSION_NOT_FOUND); }, "Login disabled"},
        {[&](auto& request) { answer(request, std::nullopt); }, "Invalid result"},
        {[&](auto& request) { answer(request, TaskResult::OK, withoutBalance); }, "Unusable reply"},
        {[&](auto& request) { request.reply("Sorry", 503); }, "getAccount_HttpError+reload"},
        {[&](auto& request) { request.reply("\x01garbled"); }, "getAccount_BadReply+reload"},
        {[&](auto&) { clock.advance(2min); }, "getAccount_Timeout+reload"},
    };
    for (const auto& [mishap, outcome] : cases) {
        SCOPED_TRACE(qPrintable(outcome));
        const bool isShown = outcome.startsWith("getAccount_");
        GetAccountEvent(Currency::CASH).dispatch();
        mishap(nextRequest());
        ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty() || log.contains(outcome); }));
        // Ten more minutes give a leftover timeout the chance to fire, so a second error for the
        // same call would show up in the comparison.
        clock.advance(10min);
        // exchange() also empties the list, and the next round starts without errors.
        EXPECT_EQ(std::exchange(errors, {}), isShown ? QStringList{outcome} : QStringList());
    }
    EXPECT_FALSE(mainModel().accounts()->hasAccount(Currency::FUNMON));

    // With nothing answering at this address the call fails while connecting, which has a code of
    // its own and offers a reload.
    connectTo(LoopbackServer::deadUrl());
    GetMessagesEvent().dispatch();
    ASSERT_TRUE(waitUntil([&] { return !errors.isEmpty(); }));
    clock.advance(10min);
    EXPECT_EQ(errors, QStringList{"getMessages_ConnectionFailed+reload"});
}

TEST_F(TaskTest, TheGeneralTasksFillTheModel)
{
    MainModel& model = mainModel();
    // The amount in the gifts reply is read back from this list at the end of the test.
    model.setGifts(std::make_shared<GiftList>());

    // The -1 does not travel to the server; the request carries client version 2.
    GetMessagesEvent(-1).dispatch();
    const ServedRequest& messages = nextRequest();
    EXPECT_EQ(recordOf<GetMessagesRequest>(messages).clientVersion, 2);
    answer(messages, TaskResult::OK,
           amf::toValue(GetMessagesResponseVO{std::make_shared<PlayerMessageListVO>()}));
    GetOnlinePlayersEvent().dispatch();
    answer(nextRequest(), TaskResult::OK, amf::toValue(GetOnlinePlayersResponseVO{{"7", "9"}}));
    GetProductsEvent().dispatch();
    answer(nextRequest(), TaskResult::OK,
           amf::toValue(GetProductsResponseVO{{std::make_shared<PaymentProductVO>()}}));
    GetGiftsEvent().dispatch();
    answer(nextRequest(), TaskResult::OK,
           amf::toValue(GetGiftsResponseVO{{}, AmountVO(500), Currency::CASH}));
    SendGiftsEvent({"7"}).dispatch();
    // Success is enough here: the reply has no record, and the sent gifts are seen in the log.
    answer(nextRequest(), TaskResult::OK);

    // The replies were sent without waiting in between, so a single wait covers all their effects,
    // whatever order they take hold in.
    EXPECT_TRUE(waitUntil([&] {
        return model.playerMessages() && model.onlinePlayers() == QStringList{"7", "9"} &&
               model.paymentProducts().size() == 1 && model.gifts()->giftAmount() == AmountVO(500) &&
               log.contains("gifts sent to: 7");
    }));
}

TEST_F(TaskTest, AccountsAreRefreshedThreeMinutesAfterEachFiveMinuteMarkUntilStopped)
{
    // Even with this setting at "0" the refreshes below come five minutes apart.
    setSetting("UPDATE_TIMER_INTERVAL_ACCOUNTS", "0");
    const auto refreshes = [&] { return log.count("GetAccountCommand.execute()"); };
    AccountList& accounts = *mainModel().accounts();
    accounts.addAccount(Currency::CASH);
    // A currency can have one account, and a second attempt returns nothing.
    EXPECT_FALSE(accounts.addAccount(Currency::CASH));

    clock.advance(4min + 10s);
    // The timer starts at 12:04:10. The next five-minute mark is 12:05, so the first refresh is
    // due at 12:08 and the following one at 12:13.
    accounts.runTimer();
    clock.advance(3min + 49s); // 12:07:59
    EXPECT_EQ(refreshes(), 0);
    clock.advance(21s);
    EXPECT_EQ(refreshes(), 1);
    clock.advance(5min);
    EXPECT_EQ(refreshes(), 2);
    accounts.stopTimer();
    // An hour would hold twelve more refreshes, so an unchanged count shows that the timer has
    // stopped.
    clock.advance(1h);
    EXPECT_EQ(refreshes(), 2);
}

TEST_F(TaskTest, AChangeOfGameServerMovesLaterCallsOnly)
{
    ServicesEnvironmentConfig& config = *mainModel().servicesConfig();
    // Taken before the switch, this object stands for a call already under way. It shares its
    // channel set with the service at first and must keep the old address afterwards.
    const auto before = config.getRemoteObject("tasks");
    mainModel().setGenericTaskService(config.getRemoteObject("tasks"));
    EXPECT_EQ(before->channelSet(), mainModel().genericTaskService()->channelSet());

    config.slaveServerList = {{4, "localhost"}};
    config.changeSlaveServer(4);
    EXPECT_EQ(before->channelSet()->channel().url, server.url("/amf"));
    // Just the host changes; port and path are those of the configured address.
    EXPECT_EQ(mainModel().genericTaskService()->channelSet()->channel().url,
              server.url("/amf").replace("127.0.0.1", "localhost"));
}

} // namespace
} // namespace spincup
