/*
 * Checks the messages that the server sends to a player: decoding a mixed list, removing one
 * message, turning pushed settings into texts, and resolving the address of a movie. Most cases
 * start from encoded objects built by hand, as they would arrive from the server.
 */
#include "core/values/PlayerMessages.h"

#include "support/ScopedTest.h"

namespace spincup {
namespace {

using PlayerMessagesTest = ScopedTest;

TEST_F(PlayerMessagesTest, AListKeepsEachMessagesKindAndSkipsUnknownOnes)
{
    SpincupLBWinMessageVO win;
    win.final_rank = 2;
    // The first item has a class that the client does not know. It must be dropped without losing
    // the two behind it.
    const amf::Array items{{amf::Object{"spincup.FutureMessageVO", {}}, amf::toValue(win),
                            amf::toValue(PlayerSpecialBonusMessageVO())}};
    const auto sent =
        amf::fromValue<PlayerMessageListVO>(amf::Object{"spincup.PlayerMessageListVO", {{"array", items}}});

    // Encoding the decoded list and decoding it again shows that each message keeps its own class
    // on the way out too, not just that of a common base.
    const auto list = amf::fromValue<PlayerMessageListVO>(amf::toValue(sent.value()));
    EXPECT_EQ(toText(list),
              "PlayerMessageListVO: SpincupLBWinMessageVO: type=5 leaderboard_name=null final_rank=2,"
              "PlayerSpecialBonusMessageVO: type = 9, Bonus = null null. \nMsg = null - null");
}

TEST_F(PlayerMessagesTest, AMessageIsDeletedByIdentity)
{
    PlayerMessageListVO list{{std::make_shared<PlayerWelcomeMessageVO>()}};
    // An equal message that is another object does not count as a match.
    EXPECT_FALSE(list.deleteMessage(std::make_shared<PlayerWelcomeMessageVO>()));
    // `getNextMessage` leaves the message in the list, which is why it can still be deleted here.
    EXPECT_TRUE(list.deleteMessage(list.getNextMessage()));
    EXPECT_EQ(list.getNextMessage(), nullptr);
}

TEST_F(PlayerMessagesTest, PushedSettingsArriveAsTexts)
{
    // Numbers and flags become their text, while an empty value stays none and does not become an
    // empty text.
    const amf::Object pushed{{},
                             {{"text", "a"}, {"number", 1.5}, {"count", 3}, {"flag", true}, {"none", {}}}};
    const auto message = amf::fromValue<PlayerUpgradeMessageVO>(
        amf::Object{"spincup.PlayerUpgradeMessageVO", {{"pushedProperties", pushed}}});
    EXPECT_EQ(
        message.value().pushedProperties,
        (PushedProperties{{"text", "a"}, {"number", "1.5"}, {"count", "3"}, {"flag", "true"}, {"none", {}}}));
}

TEST_F(PlayerMessagesTest, AMarketingMovieIsOnTheWebOrInTheApplicationsFolder)
{
    // A path, with or without a leading slash, leads into the application's folder. One that
    // climbs out with `..`, one that begins with two slashes, and a `file:` address give no
    // address at all.
    const std::pair<const char*, OptionalText> cases[] = {
        {"https://example.com/a.rkm", "https://example.com/a.rkm"},
        {"/download/a.rkm", "app:/download/a.rkm"},
        {"download/a.rkm", "app:/download/a.rkm"},
        {"/../a.rkm", {}},
        {"//etc/passwd", {}},
        {"file:///etc/passwd", {}},
    };
    PlayerMarketingMessageVO message;
    for (const auto& [url, address] : cases) {
        message.url = url;
        EXPECT_EQ(message.movieAddress(), address) << url;
    }
}

} // namespace
} // namespace spincup
