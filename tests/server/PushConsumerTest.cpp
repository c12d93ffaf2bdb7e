/*
 * Feeds pushed messages to GlobalConsumerDelegate over an HTTP stream that the loopback server
 * holds open, and checks the popups they cause. Subscribing opens a stream, push() writes one
 * encoded frame to the newest one, and the text arrives in RecordedPopups. Renewing opens a second
 * stream before the first is given up.
 */
#include "platform/amf/Packet.h"
#include "server/config/DefaultSettings.h"
#include "server/model/MainModel.h"
#include "server/push/GlobalConsumerDelegate.h"
#include "server/push/IMessagePopups.h"
#include "support/ScopedTest.h"
#include "support/http/LoopbackServer.h"

namespace spincup {
namespace {

struct RecordedPopups final : IMessagePopups {
    QStringList shown;
    void showMessage(const QString& message) override { shown.append(message); }
};

class PushConsumerTest : public ScopedTest {
protected:
    PushConsumerTest()
    {
        setSetting("data-push-url", server.url());
        mainModel().setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>());
    }

    bool waitForStreams(std::size_t count)
    {
        // The count must match exactly, so a surplus stream makes the wait fail as well.
        return waitUntil([&] { return server.requests().size() == count; });
    }
    void push(const amf::Value& body) const { server.requests().back().write(amf::encodeFrame(body)); }

    LoopbackServer server{&ServedRequest::beginStream};
    RecordedPopups& popups = ProcessScope::provide<IMessagePopups>(std::make_unique<RecordedPopups>());
};

TEST_F(PushConsumerTest, EachPushedTextOpensAPopupAndNothingElseDoes)
{
    GlobalConsumerDelegate delegate(GlobalConsumerDelegate::DEFAULT_DESTINATION);
    delegate.subscribe();
    ASSERT_TRUE(waitForStreams(1));
    // The empty text, the number and the empty value are logged as invalid. "two" comes last, so
    // once its popup is there the three before it have been handled and can be counted.
    for (const amf::Value& body : std::vector<amf::Value>{"one", "", 7, {}, "two"})
        push(body);
    ASSERT_TRUE(waitUntil([&] { return popups.shown.size() == 2; }));
    EXPECT_THAT(popups.shown, testing::ElementsAre("one", "two"));
    EXPECT_EQ(log.count("Invalid message="), 3);
}

TEST_F(PushConsumerTest, ARenewalKeepsTheSubscriptionAndDestroyingEndsIt)
{
    GlobalConsumerDelegate delegate(GlobalConsumerDelegate::DEFAULT_DESTINATION);
    // Renewing without a subscription must not start one.
    delegate.renewConsumer();
    EXPECT_FALSE(log.contains("subscribe()"));
    delegate.subscribe();
    ASSERT_TRUE(waitForStreams(1));

    delegate.renewConsumer();
    ASSERT_TRUE(waitForStreams(2));
    push("still here");
    // The message arrives on the new stream and the old one gets closed, so the two do not stay
    // open side by side.
    ASSERT_TRUE(
        waitUntil([&] { return !popups.shown.isEmpty() && !server.requests().front().isConnected(); }));

    delegate.destroy();
    EXPECT_TRUE(waitUntil([&] { return !server.requests().back().isConnected(); }));
    // After destroy() there is nothing left to renew; the call is logged and opens no stream.
    delegate.renewConsumer();
    EXPECT_TRUE(log.contains("No config defined!"));
}

} // namespace
} // namespace spincup
