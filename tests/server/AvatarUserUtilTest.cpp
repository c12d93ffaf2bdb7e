/*
 * Runs AvatarUserUtil against a loopback HTTP server and checks what reaches the asker. A test
 * asks for a name or picture, plays the remote side with serve(), which takes requests in the
 * order they arrived, and then compares the text lines gathered in answers. Replies come in
 * asynchronously, so a test that needs one has to ask, serve and wait before it checks. Profiles
 * and pictures end up in the player list of mainModel(), which separate AvatarUserUtil instances
 * share.
 */
#include "server/social/AvatarUserUtil.h"

#include "core/StaticUtils.h"
#include "server/model/MainModel.h"
#include "support/ScopedTest.h"
#include "support/http/LoopbackServer.h"

#include <QBuffer>

namespace spincup {
namespace {

QByteArray redPicture()
{
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class AvatarUserUtilTest : public ScopedTest {
protected:
    AvatarUserUtilTest()
    {
        // The token contains an ampersand on purpose: put into the address unescaped it would
        // split the query, so the request must show it as k%26y.
        StaticUtils::setProperty("profile-url", server.url("/${uid}?token=${access_token}"));
        mainModel().setAccessToken("k&y");
    }

    void askName(AvatarUserUtil& service, const QString& id, const OptionalText& fallbackName = {})
    {
        // A missing email is written as "null", so "x Bob null" means a name came without one.
        const auto record = [this](const auto& uid, const auto& name, const auto& email) {
            answers.append(concat(uid, " ", name, " ", email));
        };
        service.getProfileName1(id, &clock, record, fallbackName);
    }

    void askAvatar(AvatarUserUtil& service, const QString& id)
    {
        service.getAvatar(id, &clock, [this](const QString& uid, const QVariant& picture) {
            const auto image = picture.value<QImage>();
            // The variant holds either an image or the path of a bundled picture. An image is
            // reduced to the colour of its first pixel, so redPicture() reads as "#ff0000".
            answers.append(
                concat(uid, " ", image.isNull() ? picture.toString() : image.pixelColor(0, 0).name()));
        });
    }

    /// Waits for the next request, answers it and gives its path.
    QByteArray serve(const QByteArray& content, int status = 200)
    {
        // served_ counts the requests already answered, so one that arrived before this call is
        // found at once. If none comes in time, the text returned makes a comparison of the path
        // fail instead of reading past the end.
        if (!waitUntil([this] { return server.requests().size() > served_; }))
            return "no request";
        const ServedRequest& request = server.requests().at(served_++);
        request.reply(content, status);
        return request.path;
    }

    QByteArray profile(const QString& pictureUrl) const
    {
        // The raw string stops just after the quote that opens the url value; the last piece
        // closes that quote and then the data, picture and outer objects.
        return concat(R"({"id":"17","name":"Ann","email":"ann@example.com","picture":{"data":{"url":")",
                      pictureUrl, "\"}}}")
            .toUtf8();
    }

    bool waitForAnswers(int count)
    {
        return waitUntil([&] { return answers.size() >= count; });
    }
    bool waitForLog(const QString& piece)
    {
        return waitUntil([&] { return log.contains(piece); });
    }

    LoopbackServer server;
    AvatarUserUtil avatars;
    QStringList answers;

private:
    std::size_t served_ = 0;
};

TEST_F(AvatarUserUtilTest, SocialIdsLieOnBothSidesOfTheGamesOwn)
{
    // The two long numbers sit directly outside the range 200000000000000 to 299999999999999,
    // whose two ends are refused below, as are zero, negative numbers and text that is no number.
    for (const char* id : {"me", "1", "199999999999999", "300000000000000"})
        EXPECT_TRUE(AvatarUserUtil::isFacebookID(id)) << id;
    for (const char* id : {"", "0", "-5", "abc", "200000000000000", "299999999999999"})
        EXPECT_FALSE(AvatarUserUtil::isFacebookID(id)) << id;
}

TEST_F(AvatarUserUtilTest, TheGamesOwnPlayersAreAnsweredAtOnce)
{
    // Own pictures run up to 20: x07 gives 07.png, while x21, x00 and -5 fall back to 01.png. "0"
    // gets the default picture.
    for (const char* id : {"0", "x07", "x20", "x21", "x00", "-5"})
        askAvatar(avatars, id);
    askName(avatars, "x");
    askName(avatars, "x", "Bob");
    // Asking for the name of "0" adds no answer, not even with a fallback name: the list below
    // ends with Bob.
    askName(avatars, "0", "Nobody");
    EXPECT_THAT(answers, testing::ElementsAre("0 ui/avatars/default.png", "x07 ui/avatars/07.png",
                                              "x20 ui/avatars/20.png", "x21 ui/avatars/01.png",
                                              "x00 ui/avatars/01.png", "-5 ui/avatars/01.png", "x [x] null",
                                              "x Bob null"));
}

TEST_F(AvatarUserUtilTest, OneProfileRequestBringsNameAndPictureAndTheCacheServesTheRest)
{
    // Both questions are put before any reply, and the single profile reply serves both. The name
    // is answered first although the picture was asked for first, because the picture takes a
    // second request.
    askAvatar(avatars, "17");
    askName(avatars, "17");
    EXPECT_EQ(serve(profile(server.url("/face").replace("http:", "https:"))), "/17?token=k%26y");
    EXPECT_EQ(serve(redPicture()), "/face");
    ASSERT_TRUE(waitForAnswers(2));

    // A fresh instance gets its answers with no request served and no waiting, which shows that
    // the cache does not belong to the instance.
    AvatarUserUtil other;
    askName(other, "17");
    askAvatar(other, "17");
    EXPECT_THAT(answers, testing::ElementsAre("17 Ann ann@example.com", "17 #ff0000",
                                              "17 Ann ann@example.com", "17 #ff0000"));
    EXPECT_FALSE(log.contains("ann@example.com") || log.contains("k&y") || log.contains("k%26y"));
}

TEST_F(AvatarUserUtilTest, MeComesBackUnderItsRealIdEvenWhenTheServiceIsGone)
{
    // The temporary service is destroyed at the end of this statement, before the reply is served.
    // The answer must still arrive, because the asker, here the clock, is alive.
    askName(*std::make_unique<AvatarUserUtil>(), "me");
    serve(profile("none"));
    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(answers.first(), "17 Ann ann@example.com");
    EXPECT_TRUE(mainModel().players().hasProfile("17"));
    EXPECT_FALSE(mainModel().players().hasProfile("me"));
}

TEST_F(AvatarUserUtilTest, AnAskerThatHasEndedHearsNothingButTheCacheIsFilled)
{
    // The asker is a temporary that dies with this statement, so the callback must never run. With
    // no answer to wait for, the test watches the cache instead.
    avatars.getAvatar("17", std::make_unique<QObject>().get(), [](const auto&...) { ADD_FAILURE(); });
    serve(profile(server.url()));
    serve(redPicture());
    EXPECT_TRUE(waitUntil([] { return mainModel().players().hasAvatar("17"); }));
}

TEST_F(AvatarUserUtilTest, AFailedOrUndecodableProfileIsReportedWithTheIdZeroAndWithoutTheToken)
{
    // In order: an error status whose body quotes the token, a body that is not JSON, JSON that is
    // not an object, and a picture field of the wrong type.
    const std::pair<const char*, int> replies[] = {
        {"no such /17?token=k%26y", 404}, {"<html>", 200}, {"[]", 200}, {R"({"id":"17","picture":3})", 200}};
    for (const auto& [body, status] : replies) {
        AvatarUserUtil service;
        askName(service, "17");
        serve(body, status);
        ASSERT_TRUE(waitForAnswers(1));
        // Taking the answer out empties the list, so the wait in the next round cannot be met by
        // an old answer.
        const QString answer = answers.takeFirst();
        EXPECT_TRUE(answer.startsWith("0 ") && !answer.contains("k%26y")) << answer.toStdString();
        // The same service is asked again after its failure and logs that the request is already
        // in progress, once for each of the four replies.
        askName(service, "17");
    }
    EXPECT_EQ(log.count("already in progress"), 4);
    EXPECT_FALSE(mainModel().players().hasProfile("17"));
}

TEST_F(AvatarUserUtilTest, APictureComesFromTheWebOnly)
{
    askAvatar(avatars, "17");
    serve(profile("file:///etc/hostname"));
    EXPECT_TRUE(waitForLog("ERROR AvatarUserUtil.requestAvatar(): "));
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(AvatarUserUtilTest, AFailedPictureIsTriedAgainAndOfTwoLoadsTheLaterDelivers)
{
    // With a profile already cached, asking for the avatar goes straight to the picture, so no
    // profile has to be served here.
    mainModel().players().addProfile(std::make_shared<PlayerDataFB>("17", "Ann", std::nullopt, server.url()));
    askAvatar(avatars, "17");
    serve({}, 500);
    ASSERT_TRUE(waitForLog("avatarFaultHandler"));
    askAvatar(avatars, "17");
    serve("no picture");
    ASSERT_TRUE(waitForLog("Invalid bitmap received for user 17"));

    // Two overlapping asks send two requests but yield one answer. Waiting for the log line as
    // well makes sure both replies have been handled before the list is compared.
    askAvatar(avatars, "17");
    askAvatar(avatars, "17");
    serve(redPicture());
    serve(redPicture());
    ASSERT_TRUE(waitForLog("Cannot find the requester for avatar") && waitForAnswers(1));
    EXPECT_THAT(answers, testing::ElementsAre("17 #ff0000"));
}

TEST_F(AvatarUserUtilTest, ANewProfileDoesNotReplaceACachedOne)
{
    PlayerDataFBList& players = mainModel().players();
    // The first entry wins, so the name stays Ann. It has no picture address, so the avatar
    // question ends in a log line that names the player but leaves out the email.
    players.newProfile("17", "Ann", "ann@example.com");
    players.newProfile("17", "Bob");
    askName(avatars, "17");
    askAvatar(avatars, "17");
    EXPECT_THAT(answers, testing::ElementsAre("17 Ann ann@example.com"));
    EXPECT_TRUE(log.contains("Invalid avatar url in profile: PlayerDataFB: playerId=17"));
    EXPECT_FALSE(log.contains("ann@example.com"));
}

} // namespace
} // namespace spincup
