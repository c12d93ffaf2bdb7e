/*
 * Checks the rules MainModel applies to its session, its settings and its server addresses.
 * Settings are written with setSetting() and read back through the model, its services config or
 * StaticUtils. In the login test a property pushed at run time overrides the setting of the same
 * name until the player logs out.
 */
#include "server/model/MainModel.h"
#include "core/StaticUtils.h"
#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

class MainModelTest : public ScopedTest {
protected:
    MainModelTest() { model.setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>()); }

    MainModel& model = mainModel();
};

TEST_F(MainModelTest, AnnouncesThePlayerLastAndDropsAPushedAddressAtLogout)
{
    QStringList heard;
    QObject::connect(&model, &MainModel::sessionIDChanged, [&] { heard << toText(model.sessionID()); });
    QObject::connect(&model, &MainModel::isLoggedInChanged, [&] { heard << toText(model.isLoggedIn()); });
    QObject::connect(&model, &MainModel::playerIDChanged, [&] { heard << "player " + model.playerID(); });
    setSetting("profile-url", "ours");
    StaticUtils::setProperty("profile-url", "pushed");

    // Setting "0" at the start announces nothing: the first entry heard is the session id 81.
    model.setPlayerID("0");
    model.setSessionID(81);
    model.setPlayerID("17");
    // Changing from one player to another is not a logout, so the pushed address stays in force.
    model.setPlayerID("42");
    EXPECT_EQ(StaticUtils::getProperty("profile-url"), "pushed");
    model.setPlayerID("0");

    // At logout the session is cleared and the logged-in flag falls before the player change is
    // announced, so a listener to that last signal sees the finished state.
    EXPECT_EQ(heard, (QStringList{"81", "true", "player 17", "player 42", "0", "false", "player 0"}));
    EXPECT_EQ(StaticUtils::getProperty("profile-url"), "ours");
}

TEST_F(MainModelTest, ReadsTheClientVersionAsAWholeNumber)
{
    EXPECT_EQ(model.clientVersion(), 1);
    // Text that is no number gives the default 1, whereas a fraction or a number beyond the int
    // range gives 0; 2147483648 is one more than an int can hold.
    const std::pair<const char*, int> cases[] = {
        {"abc", 1}, {"7", 7}, {"-2", -2}, {"7.5", 0}, {"2147483648", 0}};
    for (const auto& [text, version] : cases) {
        setSetting("clientVersion", text);
        EXPECT_EQ(model.clientVersion(), version) << text;
    }
}

TEST_F(MainModelTest, PutsItsHostIntoTheConfiguredAddresses)
{
    model.setServerHostname("other");
    model.setSecure(true);
    // Host and scheme are replaced, while port and path stay. An address without a path, or
    // without a scheme, is used exactly as configured.
    const std::pair<const char*, const char*> cases[] = {
        {"http://game:8080/amf", "https://other:8080/amf"},
        {"https://game/amf", "https://other/amf"},
        {"http://game", "http://game"},
        {"//game/amf", "//game/amf"},
    };
    for (const auto& [configured, used] : cases) {
        setSetting("data-server-url", configured);
        EXPECT_EQ(model.servicesConfig()->getSlaveUrl("data-server-url"), used);
    }
}

TEST_F(MainModelTest, KeepsTheSigningSecretOutOfTheLog)
{
    setSetting("signing-secret", "open-sesame-1");
    EXPECT_EQ(StaticUtils::getProperty("signing-secret"), "open-sesame-1");
    EXPECT_FALSE(log.contains("sesame"));
}

} // namespace
} // namespace spincup
