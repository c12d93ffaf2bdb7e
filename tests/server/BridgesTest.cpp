/*
 * Tests the two ways the game talks to its surroundings. The first half puts a scripted set of
 * native functions under KVNExtensionServer and checks when the mobile bridge is used, when the
 * web one takes over, and how failed calls end. The second half sends messages through
 * WrapperInterface and checks which of them come out on the other side, and in what order.
 */
#include "platform/device/Device.h"
#include "server/bridge/KVNExtension.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/bridge/WrapperInterface.h"
#include "server/model/MainModel.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

struct ScriptedExtensions final : NativeExtensions {
    bool present = true;
    std::map<QString, QString> answers{{"isInstalled", "TRUE"}};

    bool hasContext(const QString&) const override { return present; }
    OptionalText call(const QString&, const QString& function, const std::optional<QStringList>&) override
    {
        // at() throws for a function with no scripted answer, which is how a test makes a native
        // call fail.
        return answers.at(function);
    }
};

class DeviceBridgeTest : public ScopedTest {
protected:
    DeviceBridgeTest()
    {
        offer([] { return std::make_unique<KVNExtension>(); });
    }

    static void offer(KVNExtensionServer::Factory factory)
    {
        KVNExtensionServer::registerClass(KVNExtensionServer::MOBILE_BRIDGE_CLASS, std::move(factory));
    }

    // The scope owns the object; the reference lets a test change the answers while the bridge is
    // in use. As a member it is set up before the constructor body registers the factory.
    ScriptedExtensions& native =
        ProcessScope::provide<NativeExtensions>(std::make_unique<ScriptedExtensions>());
};

TEST_F(DeviceBridgeTest, AMobileBridgeThatFailsItsProbeGivesWayToTheWebOneForGood)
{
    native.present = false;
    EXPECT_TRUE(KVNExtensionServer::isWebInstance());

    // The choice has been made by now, so a native side that turns up later changes nothing: the
    // scripted "TRUE" for isInstalled is not consulted.
    native.present = true;
    EXPECT_TRUE(KVNExtensionServer::isOnline());
    EXPECT_FALSE(KVNExtensionServer::isInstalled("any"));
    QString outcome;
    // The web bridge calls back before fbLogin() returns, with the id "0" and a failure, so no
    // waiting is needed.
    KVNExtensionServer::fbLogin(
        &clock, [&](const QString& id, const QString&, bool ok) { outcome += concat(id, ok); });
    EXPECT_EQ(outcome, "0false");
}

TEST_F(DeviceBridgeTest, SoDoesOneThatCannotBeMade)
{
    // An exception from the factory does not reach the caller; its text goes to the log and the
    // web bridge is used.
    offer([]() -> std::unique_ptr<IKVNExtension> { throw std::runtime_error("no device"); });
    EXPECT_TRUE(KVNExtensionServer::isWebInstance());
    EXPECT_TRUE(log.contains("Expected error in browser and emulator version: no device"));
}

TEST_F(DeviceBridgeTest, NativeAnswersPassThroughAndFailuresAreOnlyLogged)
{
    // "yes" does not count as true, while the scripted "TRUE" does, and an empty address becomes
    // no value. None of these is logged as a failure.
    native.answers.insert({{"isOnline", "yes"}, {"getDeviceId", "abc"}, {"getMacAddress", ""}});
    EXPECT_TRUE(KVNExtensionServer::isInstalled("any"));
    EXPECT_FALSE(KVNExtensionServer::isOnline());
    EXPECT_EQ(KVNExtensionServer::getDeviceId(), "abc");
    EXPECT_FALSE(KVNExtensionServer::getMacAddress());
    EXPECT_EQ(log.count("ignoreHandler"), 0);

    // Two kinds of failure follow, a function without an answer and a missing context. Both give
    // an empty result and one ignoreHandler line, even though "abc" is still scripted for the
    // device id.
    EXPECT_FALSE(KVNExtensionServer::getInstallReferrer());
    native.present = false;
    EXPECT_FALSE(KVNExtensionServer::getDeviceId());
    EXPECT_EQ(log.count("ignoreHandler"), 2);
    EXPECT_TRUE(log.contains("Failed to invoke getDeviceId"));
}

TEST_F(DeviceBridgeTest, TheEmailIsThatOfThePreferredAccountElseOfTheFirst)
{
    // An account of type com.google wins from second place; without one the first account is
    // taken. An empty list, an entry that is no object and text that is no JSON all give an empty
    // email.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"name":"a","type":"x"},{"name":"b","type":"com.google"}])", "b"},
        {R"([{"name":"a","type":"x"},{"name":"b","type":"y"}])", "a"},
        {"[]", ""},
        {"[7]", ""},
        {"no JSON", ""},
    };
    for (const auto& [accounts, email] : cases) {
        native.answers["getUsernames"] = accounts;
        EXPECT_EQ(KVNExtensionServer::getEmail(), email) << accounts;
    }
}

using WrapperInterfaceTest = ScopedTest;

TEST_F(WrapperInterfaceTest, SettingsArePublishedBeforeTheGameIsAskedToRun)
{
    WrapperInterface bus;
    QStringList heard;
    const auto listen = [&](WrapperMessageType type, const QVariant&) { heard.append(type.label()); };
    EXPECT_TRUE(bus.subscribeToMsg(WrapperInterface::MSG_FROM_WRAPPER, &bus, listen));
    // A channel number the bus does not know is refused with false instead of being added.
    EXPECT_FALSE(bus.subscribeToMsg(3, &bus, listen));

    bus.initApp();
    EXPECT_EQ(heard.join(' '), "INIT_SETTINGS PLAY_GAME");
    EXPECT_EQ(bus.assetPath(), "./");
}

TEST_F(WrapperInterfaceTest, OnlyTrueAndOneSwitchTheTestModeOn)
{
    // The number 1 and the text "1" count like true, but the text "true" does not, nor does a
    // missing value.
    const std::pair<QVariant, bool> cases[] = {
        {true, true}, {1, true}, {"1", true}, {"true", false}, {{}, false}};
    for (const auto& [value, enables] : cases) {
        // Reset in each round, or a mode switched on by one case would hide that the next one
        // fails to set it.
        mainModel().setTestMode(false);
        WrapperInterface().initSettings({{"test", value}});
        EXPECT_EQ(mainModel().testMode(), enables) << value.toString().toStdString();
    }
}

TEST_F(WrapperInterfaceTest, MessagesToTheWrapperBecomeOutgoingEventsOnceTheAppIsComplete)
{
    struct Hosted : WrapperInterface {
        QStringList sent;
        void sendCustomEvent(const QString& name, const QVariant&) override { sent.append(name); }
        void sendTrackEvent(const OptionalText& tag, const OptionalText&) override { sent.append(*tag); }
    } bus;
    const auto send = [&](WrapperMessageType type, const QVariant& details = {}) {
        bus.publish(WrapperInterface::MSG_TO_WRAPPER, type, details);
    };
    // Sent before appCompleteHandler(), this message is not forwarded and does not turn up later
    // either.
    send(WrapperMessageType::SEND_CUSTOM_DATA);
    bus.appCompleteHandler();
    send(WrapperMessageType::SEND_BIG_WIN);
    // A tracking message whose details are not a TrackingEvent is dropped, so two names remain in
    // the list.
    send(WrapperMessageType::SEND_TRACKING_EVENT, "no tracking event");
    send(WrapperMessageType::SEND_TRACKING_EVENT,
         QVariant::fromValue(TrackingEvent::getHomePlayNowButtonEvent()));
    EXPECT_EQ(bus.sent.join(','), "majorSpinWin,TAP TO PLAY");
}

} // namespace
} // namespace spincup
