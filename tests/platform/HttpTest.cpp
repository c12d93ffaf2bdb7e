/*
 * Sends requests to a loopback server and checks what the callback of each one receives. The
 * fixture's record() collects replies, and outcomeOf() turns one asynchronous request into a
 * returned value while checking that a single reply came, and not before send() returned. Time
 * limits follow the stepped clock, while traffic is awaited with waitUntil, so a test advances the
 * one and waits for the other. Some tests provide another transport for the process, and the
 * picture tests pass through a similar helper.
 */
#include "platform/http/HttpTransport.h"
#include "platform/http/Loading.h"
#include "platform/http/NetworkTransport.h"
#include "platform/storage/Folders.h"
#include "support/ScopedTest.h"
#include "support/http/LoopbackServer.h"

#include <QBuffer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

namespace spincup {
namespace {

using Error = HttpReply::Error;

class HttpTest : public ScopedTest {
protected:
    // Appends rather than overwrites, so a second reply to the same request shows as an extra
    // entry.
    Http::Callback record()
    {
        return [this](const HttpReply& reply) { replies.push_back(reply); };
    }

    HttpReply outcomeOf(const HttpRequest& request)
    {
        replies.clear();
        Http::send(request, &owner, record());
        // No reply may come from within send() itself, even for an address that is refused at
        // once.
        EXPECT_TRUE(replies.empty());
        EXPECT_TRUE(waitUntil([&] { return !replies.empty(); }));
        // An hour on the clock brings out a late timeout or a second answer before the replies are
        // counted.
        clock.advance(1h);
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    template <typename Load>
    LoadedPicture pictureFrom(Load load, const QString& address)
    {
        // If the wait fails, this is still empty and value() throws instead of returning a picture
        // that was never loaded.
        std::optional<LoadedPicture> picture;
        load(address, &owner, [&](const LoadedPicture& loaded) { picture = loaded; });
        EXPECT_FALSE(picture);
        EXPECT_TRUE(waitUntil([&] { return picture.has_value(); }));
        return picture.value();
    }

    LoopbackServer server;
    QObject owner;
    std::vector<HttpReply> replies;
};

TEST_F(HttpTest, GetsAndPosts)
{
    server.setHandler(
        [](const ServedRequest& request) { request.reply(request.method + request.path + request.body); });
    const QByteArray large(300'000, 'x');

    EXPECT_EQ(outcomeOf({server.url("/a?t=%26")}).text(), "GET/a?t=%26");
    EXPECT_EQ(outcomeOf({server.url("/b"), "ü"}).text(), "POST/bü");
    // An empty body still makes a POST; the request becomes a GET when no body is given, as in the
    // first case.
    EXPECT_EQ(outcomeOf({server.url("/c"), ""}).text(), "POST/c");
    EXPECT_EQ(outcomeOf({server.url("/d"), large}).body, "POST/d" + large);
}

TEST_F(HttpTest, EachFailureIsOneOutcomeThatDoesNotQuoteTheAddress)
{
    server.setHandler([](const ServedRequest& request) {
        // The /cut reply promises nine bytes and delivers four before the close. The /large body
        // is 101 bytes, one more than the limit of 100 that the cases set.
        if (request.path.startsWith("/cut"))
            request.write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
        else if (request.path.startsWith("/large"))
            request.reply(QByteArray(101, 'x'));
        else
            request.reply("why", 503);
        request.close();
    });
    const std::vector<std::pair<QString, Error>> cases{
        {"file:///etc/passwd", Error::BAD_ADDRESS},     {"", Error::BAD_ADDRESS},
        {LoopbackServer::deadUrl(), Error::CONNECTION}, {server.url("/cut"), Error::CONNECTION},
        {server.url("/large"), Error::TOO_LARGE},       {server.url("/busy"), Error::STATUS},
    };
    for (const auto& [url, error] : cases) {
        // The token is added to each address, even the empty one, so that the check of errorText
        // can tell whether any part of the query was quoted.
        const HttpReply reply = outcomeOf({.url = url + "?token=secret", .maxReplySize = 100});
        EXPECT_EQ(reply.error, error) << qPrintable(url);
        // A refused status is the one failure here that keeps the body the server sent; a cut or
        // oversized reply leaves no partial text behind.
        EXPECT_EQ(reply.text(), error == Error::STATUS ? "why" : "");
        EXPECT_FALSE(reply.errorText.isEmpty() || reply.errorText.contains("secret"));
    }
}

TEST_F(HttpTest, APostWhoseConnectionDropsIsNotSentAgainAndTheNextOneIsServed)
{
    server.setHandler([](const ServedRequest& request) { request.close(); });
    EXPECT_EQ(outcomeOf({server.url(), "buy"}).error, Error::CONNECTION);
    // A client that repeats a request after a dropped connection would show two requests here, and
    // the order "buy" could be carried out twice.
    EXPECT_EQ(server.requests().size(), 1);

    server.setHandler([](const ServedRequest& request) { request.reply(request.body); });
    EXPECT_EQ(outcomeOf({server.url(), "spin"}).text(), "spin");
}

TEST_F(HttpTest, PostsShareAConnectionThatIsKeptAlive)
{
    server.setHandler([](const ServedRequest& request) {
        // Written by hand so that the connection stays open: the stated length of 1 matches the
        // one-letter bodies and tells the client where each reply ends.
        request.write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n" + request.body);
    });
    EXPECT_EQ(outcomeOf({server.url(), "a"}).text(), "a");
    EXPECT_EQ(outcomeOf({server.url(), "b"}).text(), "b");
    EXPECT_EQ(server.requests().front().socket, server.requests().back().socket);
}

TEST_F(HttpTest, ATimeOutAndTheOwnersEndBothCloseTheConnection)
{
    auto shortLived = std::make_unique<QObject>();
    // No handler has been set, so both requests stay unanswered until their owner ends or their
    // time is up.
    Http::get(server.url(), shortLived.get(), record());
    Http::get(server.url(), &owner, record());
    ASSERT_TRUE(waitUntil([&] { return server.requests().size() == 2; }));

    // Ending the owner drops its request without a reply, which is why a single reply is counted
    // at the end.
    shortLived.reset();
    // The limit is 30 seconds: nothing is reported at 29,999 ms, and the timeout comes one
    // millisecond later.
    clock.advance(29'999ms);
    EXPECT_TRUE(replies.empty());
    clock.advance(1ms);

    EXPECT_TRUE(
        waitUntil([&] { return std::ranges::none_of(server.requests(), &ServedRequest::isConnected); }));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].error, Error::TIMEOUT);
}

QSslConfiguration selfSignedIdentity()
{
    QProcess openssl;
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=test "
        "-addext subjectAltName=IP:127.0.0.1 -keyout -");
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();
    QSslConfiguration identity;
    identity.setLocalCertificate(QSslCertificate(pem));
    identity.setPrivateKey(QSslKey(pem, QSsl::Ec));
    // The listener asks the client for no certificate of its own.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    identity.setAllowedNextProtocols(
        {"h2", "http/1.1"}); // as public servers do; the client has to decline the first
    return identity;
}

TEST_F(HttpTest, HttpsNeedsACertificateThatIsVouchedForAndNamesTheHost)
{
    const QSslConfiguration identity = selfSignedIdentity();
    ASSERT_FALSE(identity.localCertificate().isNull() || identity.privateKey().isNull());
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(identity);
    const LoopbackServer secure([](const ServedRequest& request) { request.reply(request.body); },
                                std::move(listener));
    const QString url = secure.url().replace("http:", "https:");
    const QString refused = "The connection failed (SslHandshakeFailedError)";

    // Nothing vouches for a self-signed certificate by default, so the handshake fails before the
    // body is sent.
    EXPECT_EQ(outcomeOf({url, "secret"}).errorText, refused);

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    // The default configuration belongs to the whole process, so it has to be put back even if the
    // test ends early.
    const auto restore =
        qScopeGuard([before = trusting] { QSslConfiguration::setDefaultConfiguration(before); });
    trusting.setCaCertificates({identity.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(trusting);
    // The transport is made anew after the default has changed, so that nothing the earlier one
    // held can decide the outcome.
    ProcessScope::provide<HttpTransport>(std::make_unique<NetworkTransport>());

    EXPECT_EQ(outcomeOf({url, "secret"}).text(), "secret");
    // The issuer is now accepted, yet the name localhost isn't in the certificate, so the same
    // listener is refused under it.
    EXPECT_EQ(outcomeOf({QString(url).replace("127.0.0.1", "localhost"), "secret"}).errorText, refused);
    // Of the three requests, only the accepted one reached the server.
    EXPECT_EQ(secure.requests().size(), 1);
}

TEST_F(HttpTest, ATransportMayAnswerAtOnceAndTwiceAndTheCallbackMayEndItsOwner)
{
    // Answers within start() and then reports a failure as well. The first outcome has to stand,
    // and outcomeOf() checks that it still arrives after send() has returned.
    struct Hasty : HttpTransport {
        void start(HttpExchange& exchange) override
        {
            exchange.finish(200, "first");
            exchange.fail("second");
        }
    };
    ProcessScope::provide<HttpTransport>(std::make_unique<Hasty>());
    EXPECT_EQ(outcomeOf({"http://example.com"}).text(), "first");

    auto shortLived = std::make_unique<QObject>();
    Http::get("http://example.com", shortLived.get(), [&](const HttpReply& reply) {
        // The owner ends while its callback is running; the reply must stay readable afterwards,
        // as the next line reads it.
        shortLived.reset();
        EXPECT_EQ(reply.text(), "first");
    });
    // Advancing by nothing is enough, since the answer is already waiting for the next turn.
    clock.advance(0ms);
    EXPECT_FALSE(shortLived);
}

TEST_F(HttpTest, PicturesComeFromTheWebOrTheApplicationsFolder)
{
    const QTemporaryDir folder;
    Folders::getInstance().setApplicationFolder(folder.path());
    // One picture is small enough to load; the other, 5000 pixels wide, is a valid file that must
    // still be refused.
    for (const auto& [name, width] : {std::pair("a.png", 3), std::pair("huge.png", 5000)}) {
        QImage image(width, 2, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(folder.filePath(name)));
    }
    // A path without a file, such as /page, is answered with HTML, so it fails by its content and
    // not by its transfer.
    server.setHandler([&](const ServedRequest& request) {
        QFile file(folder.path() + request.path);
        request.reply(file.open(QIODevice::ReadOnly) ? file.readAll() : "<html/>");
    });

    EXPECT_EQ(pictureFrom(loadPicture, "app:/a.png").image.size(), QSize(3, 2));
    EXPECT_EQ(pictureFrom(loadWebPicture, server.url("/a.png")).image.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(pictureFrom(loadPicture, server.url("/page")).error, LoadedPicture::Error::NOT_A_PICTURE);
    EXPECT_EQ(pictureFrom(loadPicture, "huge.png").error, LoadedPicture::Error::NOT_A_PICTURE);
    EXPECT_EQ(pictureFrom(loadPicture, "app:/b.png").error, LoadedPicture::Error::NOT_LOADED);
    // The file exists and loads by its app: address, so it is the kind of address that
    // loadWebPicture refuses.
    EXPECT_EQ(pictureFrom(loadWebPicture, "file://" + folder.filePath("a.png")).error,
              LoadedPicture::Error::NOT_LOADED);
}

TEST(PictureSizeTest, IsReadFromTheHeaderOfAPngOrAJpeg)
{
    const auto encoded = [](const char* format) {
        // Integer division makes the height 233. The width of 300 doesn't fit in one byte, so a
        // reader that takes only the low byte would report 44.
        QImage image(300, 70000 / 300, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const QByteArray png = encoded("PNG");
    const QByteArray jpeg = encoded("JPEG");
    QByteArray padded = jpeg;
    padded.insert(2, "\xff\xff"); // fill bytes may stand before a marker
    // A case with {} for its size expects QSize(), which is invalid at -1 by -1, and not a size of
    // 0 by 0.
    const struct {
        QByteArray bytes;
        QSize size;
    } cases[] = {
        {png, {300, 233}},
        {jpeg, {300, 233}},
        {padded, {300, 233}},
        {png.first(23), {}},
        {jpeg.first(jpeg.indexOf("\xff\xc0") + 6), {}}, // cut inside the frame's header
        {encoded("BMP"), {}},
        {"\xff\xd8\xff\xe0\xff\xff", {}}, // a segment longer than the file
        {{}, {}},
    };
    for (const auto& [bytes, size] : cases)
        EXPECT_EQ(encodedPictureSize(bytes), size) << bytes.left(16).toHex().toStdString();
}

} // namespace
} // namespace spincup
