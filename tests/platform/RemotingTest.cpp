/*
 * Runs remote calls and push subscriptions against a loopback server and notes down what reaches
 * the caller. call() sends one call with a NotingResponder attached, and subscribe() opens a
 * stream for a Consumer; both end up in the same list of notes, which awaitNotes() empties as it
 * hands it over. The server's answers are built from the decoded request, because an answer has to
 * match the call it belongs to.
 */
#include "platform/remoting/Consumer.h"
#include "platform/remoting/RemoteObject.h"
#include "support/ScopedTest.h"
#include "support/http/LoopbackServer.h"

namespace spincup {
namespace {

/// Writes each answer down, a result as its text and a fault as its code.
struct NotingResponder : Responder {
    explicit NotingResponder(QStringList& notes) : notes(notes) {}
    void result(const amf::Value& result) override { notes.append(result.toString()); }
    void fault(const Fault& fault) override { notes.append(fault.code); }

    QStringList& notes;
};

amf::Message callIn(const ServedRequest& request)
{
    return amf::decodePacket(request.body).at(0);
}

class RemotingTest : public ScopedTest {
protected:
    static std::shared_ptr<ChannelSet> channelTo(OptionalText url, Channel::Kind kind)
    {
        return std::make_shared<ChannelSet>(Channel{"id", kind, std::move(url)});
    }

    // Returns a weak pointer on purpose. The service and the strong pointer end with this
    // function, so as long as the result hasn't expired, it is the pending call that keeps the
    // responder alive.
    std::weak_ptr<Responder> call(OptionalText url, const amf::Value& argument = {})
    {
        const auto responder = std::make_shared<NotingResponder>(notes);
        const RemoteObject service("shop", channelTo(std::move(url), Channel::Kind::REQUEST));
        service.getOperation("buy")->send({argument})->addResponder(responder);
        return responder;
    }

    const ServedRequest& subscribe()
    {
        // Counted beforehand so that a second subscription in the same test finds its own request
        // and not the earlier one.
        const std::size_t before = server.requests().size();
        consumer =
            std::make_unique<Consumer>(channelTo(server.url(), Channel::Kind::STREAMING), "news", "sport");
        QObject::connect(consumer.get(), &Consumer::message,
                         [this](const amf::Value& body) { notes += body.toString(); });
        QObject::connect(consumer.get(), &Consumer::fault,
                         [this](const Fault& fault) { notes += fault.code; });
        consumer->subscribe();
        EXPECT_TRUE(waitUntil([&] { return server.requests().size() > before; }));
        server.requests().at(before).beginStream();
        return server.requests().at(before);
    }

    QStringList awaitNotes(int count)
    {
        // Waits for at least this many notes but returns all that have come, so one note too many
        // makes the caller's comparison fail.
        EXPECT_TRUE(waitUntil([&] { return notes.size() >= count; }));
        return std::exchange(notes, {});
    }

    LoopbackServer server;
    QStringList notes;
    std::unique_ptr<Consumer> consumer;
};

TEST_F(RemotingTest, EachCallHoldsItsResponderUntilItsOwnAnswerHasCome)
{
    const auto first = call(server.url(), "first");
    // Waiting for each request before the next is sent fixes their order, so index 0 is the first
    // call.
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 1; }));
    const auto second = call(server.url(), "second");
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));
    // Returns the call's own first argument, so that the note shows which call the answer was
    // matched to.
    const auto echo = [](const ServedRequest& request) {
        const amf::Message asked = callIn(request);
        request.reply(
            amf::encodePacket({asked.answerWithResult(asked.body.getIf<amf::Array>()->items.at(0))}));
    };
    EXPECT_EQ(callIn(server.requests()[0]).target, "shop.buy");
    EXPECT_EQ(server.requests()[0].headers["content-type"], "application/x-amf");

    // The calls are answered in reverse order: the second must get its own result and release its
    // responder, while the first is still held.
    echo(server.requests()[1]);
    EXPECT_EQ(awaitNotes(1), QStringList{"second"});
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(first.expired());
    echo(server.requests()[0]);
    EXPECT_EQ(awaitNotes(1), QStringList{"first"});
}

TEST_F(RemotingTest, EveryFailureIsExactlyOneFault)
{
    // The /confused path answers a call number that wasn't asked, and /silent moves the clock to
    // the 30-second limit in place of an answer. What remains gets HTML, with status 500 for
    // /broken and 200 for /garbled, so the same body leads to two different faults.
    server.setHandler([this](const ServedRequest& request) {
        if (request.path == "/refusing")
            request.reply(amf::encodePacket({callIn(request).answerWithStatus({"Server.Closed"})}));
        else if (request.path == "/confused")
            request.reply(amf::encodePacket({amf::Message::call("", 99, {}).answerWithResult(1)}));
        else if (request.path == "/silent")
            clock.advance(30s);
        else
            request.reply("<html/>", request.path == "/broken" ? 500 : 200);
    });
    const std::vector<std::pair<OptionalText, QString>> cases{
        {std::nullopt, "BadAddress"},
        {LoopbackServer::deadUrl(), "ConnectionFailed"},
        {server.url("/refusing"), "Server.Closed"},
        {server.url("/confused"), "BadReply"},
        {server.url("/garbled"), "BadReply"},
        {server.url("/broken"), "HttpError"},
        {server.url("/silent"), "Timeout"},
    };
    for (const auto& [url, code] : cases) {
        call(url);
        EXPECT_EQ(awaitNotes(1), QStringList{code});
        // Nothing more may follow the fault, such as a timeout for a call that has already failed.
        clock.advance(1h);
        EXPECT_TRUE(notes.isEmpty());
    }
}

TEST_F(RemotingTest, ASecureChannelNeverSpeaksPlainHttp)
{
    // Only the scheme at the front is replaced; the "http:" inside the query stays as it is.
    EXPECT_EQ((Channel{.url = "http://a/?b=http:", .secure = true}.endpoint()), "https://a/?b=http:");
    EXPECT_EQ((Channel{.url = "https://a/", .secure = true}.endpoint()), "https://a/");
}

TEST_F(RemotingTest, AConsumerReceivesPushedTextsUntilTheStreamEnds)
{
    const ServedRequest& stream = subscribe();
    // The subscription is itself a call, numbered 1, with the topic as its argument.
    EXPECT_EQ(callIn(stream), amf::Message::call("news.subscribe", 1, {"sport"}));

    // The empty frame comes first and must pass without a note.
    stream.write(amf::encodeEmptyFrame() + amf::encodeFrame("one"));
    EXPECT_EQ(awaitNotes(1), QStringList{"one"});
    // The time limit of ordinary calls must not end an open stream, however long it is quiet.
    clock.advance(1h);
    stream.write(amf::encodeFrame("two"));
    stream.close();

    // The close follows the frame directly, so the text has to be delivered before the fault that
    // reports the end.
    EXPECT_EQ(awaitNotes(2), (QStringList{"two", "StreamClosed"}));
    EXPECT_FALSE(consumer->subscribed());
}

TEST_F(RemotingTest, AGarbledStreamOrTheConsumersEndClosesTheConnection)
{
    const ServedRequest& garbled = subscribe();
    garbled.write("<html/>");
    EXPECT_EQ(awaitNotes(1), QStringList{"BadReply"});
    EXPECT_TRUE(waitUntil([&] { return !garbled.isConnected(); }));

    const ServedRequest& stream = subscribe();
    // Qt calls slots in the order they were connected, so the fixture's listener notes "last"
    // before this one destroys the consumer. Both frames are sent in one write, and the second
    // must not be delivered after that.
    QObject::connect(consumer.get(), &Consumer::message, [this] { consumer.reset(); });
    stream.write(amf::encodeFrame("last") + amf::encodeFrame("unheard"));
    EXPECT_TRUE(waitUntil([&] { return !stream.isConnected(); }));
    EXPECT_EQ(notes, QStringList{"last"});
}

} // namespace
} // namespace spincup
