#include "practice/HttpFront.h"
#include "PracticeTest.h"
#include "platform/amf/Packet.h"
#include "practice/web/PushHub.h"
#include "practice/web/Services.h"
#include "tournament/records/SlotDefinitionIds.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

namespace spincup {
namespace {

using namespace practice;

constexpr std::size_t PIECE = 64 << 10;
constexpr auto DEVICE = "device-1";
const std::vector<int> ALL_MACHINES(SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS.begin(),
                                    SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS.end());

#if __has_feature(address_sanitizer)
constexpr int SLOWDOWN = 4;
#else
constexpr int SLOWDOWN = 1;
#endif

/// So many connections of a crowd, fewer under the sanitizers, which serve them so much more slowly.
constexpr int scaled(int count)
{
    return count / SLOWDOWN;
}

/// Why this process may not hold so many connections besides the server's own, once it has raised its limit
/// on open files as far as it may; none when it may. A test that lacks the room skips rather than pass with a
/// smaller crowd.
std::optional<std::string> lackOfRoomFor(int connections)
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    const auto room = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20)) - 1024;
    if (room >= connections)
        return std::nullopt;
    return concat("the limit on open files leaves room for ", room, " connections, not ", connections)
        .toStdString();
}

/// A connection to the front over loopback that writes whatever it is given, framed or not. Every wait on it
/// ends after a few seconds.
class RawConnection {
public:
    /// A `receiveBuffer` of more than 0 bytes keeps what the server can send before its client reads small.
    explicit RawConnection(int port, int receiveBuffer = 0) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const timeval timeout{5, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        if (receiveBuffer > 0)
            setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    bool connected() const { return connected_; }

    /// False once the server has stopped reading.
    bool send(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Takes one byte of the answer, if one has come.
    void takeByte() const
    {
        char byte = 0;
        ::recv(socket_, &byte, 1, MSG_DONTWAIT);
    }

    /// Takes what has come of the answer so far, so that closing the connection ends it in order, and does
    /// not reset it.
    void takeWaiting() const
    {
        char buffer[4096];
        while (::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
        }
    }

    /// Reads until the connection ends, and gives what came.
    std::string drain() const
    {
        std::string bytes;
        char buffer[64 << 10];
        for (ssize_t received = 0; (received = ::recv(socket_, buffer, sizeof buffer, 0)) > 0;)
            bytes.append(buffer, static_cast<std::size_t>(received));
        return bytes;
    }

    /// Whether the answer has begun to arrive, or the connection has ended.
    bool answered() const
    {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    /// Whether the server has closed or reset the connection, whatever it sent before.
    bool ended() const
    {
        pollfd state{.fd = socket_, .events = POLLRDHUP, .revents = 0};
        return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    /// The answer's status; 0 when none comes.
    int status() const
    {
        std::string head;
        char buffer[256];
        while (head.find("\r\n") == std::string::npos) {
            const ssize_t received = ::recv(socket_, buffer, sizeof buffer, 0);
            if (received <= 0)
                return 0;
            head.append(buffer, static_cast<std::size_t>(received));
        }
        return head.starts_with("HTTP/1.1 ") ? std::atoi(head.c_str() + 9) : 0;
    }

    /// Sends `head`, `piece` so many times and `tail`, stopping when the server answers or stops reading,
    /// and gives the answer's status. `whileSending` is called between pieces.
    int exchange(std::string_view head, std::string_view piece = {}, std::int64_t repeats = 0,
                 std::string_view tail = {}, const std::function<void()>& whileSending = {}) const
    {
        bool sending = send(head);
        for (std::int64_t count = 0; sending && count < repeats && !answered(); ++count) {
            sending = send(piece);
            if (whileSending)
                whileSending();
        }
        if (sending && !answered())
            send(tail);
        return status();
    }

private:
    int socket_;
    bool connected_ = false;
};

std::string chunk(std::string_view content)
{
    std::ostringstream framed;
    framed << std::hex << content.size() << "\r\n" << content << "\r\n";
    return framed.str();
}

const std::string LAST_CHUNK = "0\r\n\r\n";

std::string fields(int count)
{
    std::string lines;
    for (int index = 0; index < count; ++index)
        lines += "X-" + std::to_string(index) + ": 1\r\n";
    return lines;
}

std::string head(std::string_view requestLine, std::string_view headers)
{
    return std::string(requestLine) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(headers) + "\r\n";
}

std::string post(std::string_view path, std::string_view body, std::string_view fields = {})
{
    return head("POST " + std::string(path),
                std::string(fields) + "Content-Length: " + std::to_string(body.size()) + "\r\n") +
           std::string(body);
}

/// A request for every machine's definition, whose answer takes some 210 KB.
std::string definitionsRequest(std::string_view fields = {})
{
    const QByteArray packet =
        TaskCaller::packetOf(SpincupDefinitionListRequest::requestName,
                             amf::toValue(SpincupDefinitionListRequest{{}, ALL_MACHINES}));
    return post(Backend::TASK_PATH, packet.toStdString(), fields);
}

std::string subscriptionRequest()
{
    const QByteArray packet =
        amf::encodePacket({amf::Message::call(concat(PushHub::DESTINATION, ".subscribe"), 1, {QString()})});
    return post(Backend::PUSH_PATH, packet.toStdString());
}

/// A gzip stream of so many zero bytes, which takes about a thousandth of their size.
std::string gzipOfZeros(std::size_t size)
{
    z_stream deflater{};
    deflateInit2(&deflater, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, MAX_MEM_LEVEL,
                 Z_DEFAULT_STRATEGY);
    std::vector<Bytef> zeros(1 << 20);
    std::array<char, 1 << 16> out{};
    std::string stream;
    std::size_t left = size;
    for (int state = Z_OK; state != Z_STREAM_END;) {
        if (deflater.avail_in == 0) {
            deflater.next_in = zeros.data();
            deflater.avail_in = static_cast<uInt>(std::min(left, zeros.size()));
            left -= deflater.avail_in;
        }
        deflater.next_out = reinterpret_cast<Bytef*>(out.data());
        deflater.avail_out = out.size();
        state = deflate(&deflater, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        stream.append(out.data(), out.size() - deflater.avail_out);
    }
    deflateEnd(&deflater);
    return stream;
}

/// Until the server has begun to answer each of the connections, or has ended it; ten seconds at most.
void awaitAnswers(const std::vector<std::unique_ptr<RawConnection>>& connections)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline &&
           !std::ranges::all_of(connections, [](const auto& connection) { return connection->answered(); }))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

/// Reads a byte at a time from each of some connections in turn, on a thread of its own, while it lasts.
class ByteReaders {
public:
    explicit ByteReaders(const std::vector<std::unique_ptr<RawConnection>>& connections)
        : reading_([&connections](const std::stop_token& stop) {
              while (!stop.stop_requested() && !connections.empty()) {
                  for (const auto& connection : connections)
                      connection->takeByte();
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {}

private:
    std::jthread reading_;
};

std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The most resident memory since the last call, which sets it to what is resident now.
std::int64_t residentPeak()
{
    std::ifstream status("/proc/self/status");
    std::int64_t kibibytes = 0;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            kibibytes = std::atoll(line.c_str() + 6);
    std::ofstream("/proc/self/clear_refs") << "5";
    return kibibytes << 10;
}

/// Connections that each send `bytes` once they are made, and are made again as soon as the server ends them,
/// on a thread of their own while they last.
class ReconnectingCrowd {
public:
    ReconnectingCrowd(int port, int count, std::string bytes = {})
        : refilling_([port, count, bytes = std::move(bytes)](const std::stop_token& stop) {
              const auto make = [&] {
                  auto connection = std::make_unique<RawConnection>(port);
                  connection->send(bytes);
                  return connection;
              };
              std::vector<std::unique_ptr<RawConnection>> crowd;
              while (crowd.size() < static_cast<std::size_t>(count))
                  crowd.push_back(make());
              while (!stop.stop_requested()) {
                  for (auto& connection : crowd) {
                      if (connection->ended())
                          connection = make();
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          })
    {}

private:
    std::jthread refilling_;
};

class HttpFrontTest : public ScopedTest {
protected:
    int port() const { return front.origin().section(':', -1).toInt(); }

    /// A connection that has sent `bytes`, unless the server has cut it off first.
    std::unique_ptr<RawConnection> connect(std::string_view bytes) const
    {
        auto connection = std::make_unique<RawConnection>(port());
        EXPECT_TRUE(connection->connected());
        connection->send(bytes);
        return connection;
    }

    Backend backend{BackendOptions{}};
    HttpFront front{backend};
};

TEST_F(HttpFrontTest, CapsEveryBodyAndRefusesFramingThatCouldBeReadTwoWays)
{
    const std::string piece(PIECE, 'x');
    const std::int64_t overLimit = (3 << 20) / 2 / PIECE; // 1.5 MiB
    const std::string tooLarge = std::to_string(overLimit * PIECE);
    struct Case {
        const char* name;
        std::string head;
        std::string piece;
        std::int64_t repeats;
        std::string tail;
        int status;
    };
    const std::vector<Case> cases{
        {"chunked", head("POST /social/token", "Transfer-Encoding: chunked\r\n"), "", 0,
         chunk("device-") + chunk("1") + LAST_CHUNK, 200},
        {"with a length", head("POST /social/token", "Content-Length: 8\r\n"), "", 0, DEVICE, 200},
        {"1.5 MiB chunked", head("POST /social/token", "Transfer-Encoding: Chunked\r\n"), chunk(piece),
         overLimit, LAST_CHUNK, 413},
        {"1.5 MiB with a length", head("POST /social/token", "Content-Length: " + tooLarge + "\r\n"), piece,
         overLimit, "", 413},
        {"a length beyond 64 bits", head("POST /social/token", "Content-Length: 99999999999999999999\r\n"),
         "", 0, "", 413},
        {"both framings", head("POST /social/token", "Content-Length: 8\r\nTransfer-Encoding: chunked\r\n"),
         "", 0, chunk(DEVICE) + LAST_CHUNK, 400},
        {"both framings, length first",
         head("POST /social/token", "Transfer-Encoding: chunked\r\nContent-Length: 8\r\n"), "", 0, DEVICE,
         400},
        {"a coding that is not chunked", head("POST /social/token", "Transfer-Encoding: gzip, chunked\r\n"),
         "", 0, chunk(DEVICE) + LAST_CHUNK, 400},
        {"two lengths", head("POST /social/token", "Content-Length: 8\r\nContent-Length: 9\r\n"), "", 0,
         DEVICE, 400},
        {"a length that is no number", head("POST /social/token", "Content-Length: 8x\r\n"), "", 0, DEVICE,
         400},
        // What a field's value says is judged on its bytes as they came, not as they would be decoded.
        {"a length with an encoded digit", head("POST /social/token", "Content-Length: %38\r\n"), "", 0,
         DEVICE, 400},
        {"a coding with an encoded end",
         head("POST /social/token", "Transfer-Encoding: chunked%00, identity\r\n"), "", 0,
         chunk(DEVICE) + LAST_CHUNK, 400},
        {"a line that ends without CR", head("POST /social/token", "Content-Length: 8\n"), "", 0, DEVICE,
         400},
        {"a space before a colon", head("POST /social/token", "Content-Length : 8\r\n"), "", 0, DEVICE, 400},
        {"too many fields", head("GET /social/token", fields(101)), "", 0, "", 431},
        {"as many fields as may be", head("POST /social/token", fields(98) + "Content-Length: 8\r\n"), "", 0,
         DEVICE, 200},
        {"a method that nobody serves, with 1.5 MiB",
         head("PUT /social/token", "Transfer-Encoding: chunked\r\n"), chunk(piece), overLimit, LAST_CHUNK,
         405},
        {"a method that no client of ours uses", head("HEAD /social/profile?id=me", ""), "", 0, "", 405},
    };
    for (const Case& sample : cases) {
        const RawConnection connection(port());
        ASSERT_TRUE(connection.connected());
        EXPECT_EQ(connection.exchange(sample.head, sample.piece, sample.repeats, sample.tail), sample.status)
            << sample.name;
    }
}

TEST_F(HttpFrontTest, JudgesFramingOnItsBytesAsTheyComeAndRefusesWhatTheyDoNotAllowAtOnce)
{
    using namespace std::string_literals;
    const std::string chunked = head("POST /social/token", "Transfer-Encoding: chunked\r\n");
    // A line of the head may take 8 KiB, its CR LF included.
    const auto field = [](std::size_t lineSize) {
        return "X-Long: " + std::string(lineSize - 10, 'x') + "\r\n";
    };
    const auto requestLine = [](std::size_t lineSize, std::string_view method = "POST") {
        return std::string(method) + " /social/token?" + std::string(lineSize - 26 - method.size(), 'q') +
               " HTTP/1.1\r\n";
    };
    const struct {
        const char* name;
        std::string request;
        int status;
    } cases[] = {
        {"chunk data followed by XX", chunked + "8\r\ndevice-1XX", 400},
        {"chunk data followed by a line of its own", chunked + "8\r\ndevice-1garbage\r\n" + LAST_CHUNK, 400},
        {"a size line that ends without CR", chunked + "8\ndevice-1\r\n" + LAST_CHUNK, 400},
        {"a last chunk that ends without CR", chunked + chunk(DEVICE) + "0\n\r\n", 400},
        {"a chunk extension", chunked + "8;name=value\r\ndevice-1\r\n" + LAST_CHUNK, 200},
        {"a head whose lines end without CR",
         "POST /social/token HTTP/1.1\nHost: 127.0.0.1\nContent-Length: 8\n\n"s + DEVICE, 400},
        {"a bare CR in a field's value",
         head("POST /social/token", "X-A: a\rb\r\nContent-Length: 8\r\n") + DEVICE, 400},
        {"NUL in a field's value", head("POST /social/token", "X-A: a\0b\r\nContent-Length: 8\r\n"s) + DEVICE,
         400},
        {"two spaces in the request line", head("POST  /social/token", "Content-Length: 8\r\n") + DEVICE,
         400},
        {"a field line of 8 KiB",
         head("POST /social/token", field(8 << 10) + "Content-Length: 8\r\n") + DEVICE, 200},
        {"a field line of a byte more", head("POST /social/token", field((8 << 10) + 1)), 431},
        {"a request line of 8 KiB",
         requestLine(8 << 10) + "Host: 127.0.0.1\r\nContent-Length: 8\r\n\r\n" + DEVICE, 200},
        {"a request line of a byte more", requestLine((8 << 10) + 1) + "Host: 127.0.0.1\r\n\r\n", 414},
        {"a request line of a byte more, with a method that nobody serves",
         requestLine((8 << 10) + 1, "PUT") + "Host: 127.0.0.1\r\n\r\n", 414},
        {"a head that waits for leave to send its body",
         head("POST /social/token", "Expect: 100-continue\r\nContent-Length: 8\r\n"), 100},
    };
    for (const auto& sample : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(RawConnection(port()).exchange(sample.request), sample.status) << sample.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << sample.name;
    }
    EXPECT_EQ(requestLine(8 << 10).size(), 8 << 10);
    EXPECT_EQ(requestLine(8 << 10, "PUT").size(), 8 << 10);
    EXPECT_EQ(field(8 << 10).size(), 8 << 10);
}

TEST_F(HttpFrontTest, RefusesAGibibyteOfBodyOrFramingWithoutHoldingIt)
{
    ASSERT_NE(RawConnection(port()).exchange(head("GET /social/token", "")), 0); // threads and buffers exist
    const std::string chunked = head("POST /social/token", "Transfer-Encoding: chunked\r\n");
    const std::string letters(PIECE, 'x');
    std::string shortFields;
    while (shortFields.size() < PIECE)
        shortFields += "a: b\r\n";
    struct Case {
        const char* name;
        std::string head;
        std::string piece;
        int status;
    };
    const Case cases[] = {
        {"a chunked body", chunked, chunk(letters), 413},
        {"one chunk's size line", chunked + "1;", letters, 400},
        {"one header line", "POST /social/token HTTP/1.1\r\nX-Long: ", letters, 431},
        {"short header lines", "POST /social/token HTTP/1.1\r\n", shortFields, 431},
    };
    for (const Case& sample : cases) {
        const std::int64_t before = residentBytes();
        std::int64_t highest = before;
        std::int64_t sentPieces = 0;
        const RawConnection connection(port());
        const int status =
            connection.exchange(sample.head, sample.piece, (std::int64_t{1} << 30) / PIECE, LAST_CHUNK, [&] {
                if (++sentPieces % 64 == 0)
                    highest = std::max(highest, residentBytes());
            });
        highest = std::max(highest, residentBytes());
        EXPECT_EQ(status, sample.status) << sample.name;
        EXPECT_LT(sentPieces * PIECE, 64 << 20)
            << sample.name; // refused soon after the limit, not at the end
        EXPECT_LT(highest - before, 16 << 20) << sample.name;
        RecordProperty(concat("residentGrowth, ", sample.name).toStdString(),
                       std::to_string(highest - before));
    }
}

TEST_F(HttpFrontTest, ServesOnlyWhatTheProtocolUsesWhateverTheFieldsAskOfTheLibrary)
{
    // The body is sent after the head unless the head has been answered already.
    const auto answerTo = [this](std::string_view request) {
        const RawConnection connection(port());
        const std::size_t headSize = request.find("\r\n\r\n") + 4;
        if (connection.send(request.substr(0, headSize)) && !connection.answered())
            connection.send(request.substr(headSize));
        return connection.drain();
    };
    const std::string definitions = answerTo(definitionsRequest());
    ASSERT_TRUE(definitions.starts_with("HTTP/1.1 200"));
    // With the whole answer's length.
    const std::string definitionsHead = definitions.substr(0, definitions.find("\r\n\r\n") + 4);
    const std::string bomb = gzipOfZeros(std::size_t{256} << 20);
    std::string ranges = "Range: bytes=0-";
    for (int count = 1; count < 2700; ++count)
        ranges += ",0-";
    const struct {
        const char* name;
        std::string request;
        std::string answerStart;
    } cases[] = {
        {"a gzip body of 256 MiB, for the tasks",
         post(Backend::TASK_PATH, bomb, "Content-Encoding: gzip\r\n"), "HTTP/1.1 415"},
        {"a gzip body of 256 MiB, for the push stream",
         post(Backend::PUSH_PATH, bomb, "Content-Encoding: gzip\r\n"), "HTTP/1.1 415"},
        {"a coding whose name holds br", post("/social/token", DEVICE, "Content-Encoding: x-br\r\n"),
         "HTTP/1.1 415"},
        {"a body as it is", post("/social/token", DEVICE, "Content-Encoding: identity\r\n"), "HTTP/1.1 200"},
        {"an answer that could be compressed", post("/social/token", DEVICE, "Accept-Encoding: gzip, br\r\n"),
         "HTTP/1.1 200"},
        {"2,700 ranges of the definitions", definitionsRequest(ranges + "\r\n"), definitionsHead},
    };
    residentPeak();
    const std::int64_t before = residentBytes();
    for (const auto& sample : cases) {
        const std::string answer = answerTo(sample.request);
        EXPECT_TRUE(answer.starts_with(sample.answerStart)) << sample.name << ": " << answer.substr(0, 100);
        const std::string_view answerHead = std::string_view(answer).substr(0, answer.find("\r\n\r\n"));
        EXPECT_EQ(answerHead.find("Content-Encoding"), std::string_view::npos) << sample.name;
    }
    // Each bomb would take 256 MiB once inflated, and the ranges 567 MB.
    const std::int64_t growth = residentPeak() - before;
    EXPECT_LT(growth, 64 << 20);
    RecordProperty("residentGrowth", std::to_string(growth));
}

TEST_F(HttpFrontTest, AnswersAValidCallAtOnceBesideCrowdsThatStallOrNeverReadTheirAnswers)
{
    const std::string stalling = head("POST /social/token", "Content-Length: 8\r\n") + "dev";
    const std::string definitions = definitionsRequest();
    struct Crowd {
        const char* name;
        int stalled;
        int unread;
        int byteReaders;

        int connections() const { return stalled + unread + byteReaders; }
    };
    const Crowd crowds[] = {
        {"more than threads, half-way through their requests", 300, 0, 0},
        {"asking for the definitions and never reading them", 0, scaled(5000), 0},
        {"never reading, beside readers of a byte at a time", 0, scaled(4500), 300},
    };
    if (const auto lack = lackOfRoomFor(std::ranges::max(crowds, {}, &Crowd::connections).connections()))
        GTEST_SKIP() << *lack;
    for (const Crowd& crowd : crowds) {
        std::vector<std::unique_ptr<RawConnection>> stalled;
        for (int index = 0; index < crowd.stalled; ++index) {
            // Half a body, or half a head.
            stalled.push_back(connect(index % 2 ? stalling : stalling.substr(0, 20)));
        }
        std::vector<std::unique_ptr<RawConnection>> readers;
        for (int index = 0; index < crowd.byteReaders; ++index)
            readers.push_back(connect(definitions));
        std::vector<std::unique_ptr<RawConnection>> unread;
        for (int index = 0; index < crowd.unread; ++index)
            unread.push_back(connect(definitions));
        const ByteReaders reading(readers);
        // The sanitizers take the server most of a second over building a crowd's answers, which is not what
        // is measured here: what counts is a call beside answers that are never read.
        if (SLOWDOWN > 1)
            awaitAnswers(unread);
        const auto start = std::chrono::steady_clock::now();
        const RawConnection valid(port());
        // Its request comes a moment after the server has taken the connection in, as it may from any client.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(valid.exchange(head("POST /social/token", "Content-Length: 8\r\n"), "", 0, DEVICE), 200)
            << crowd.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << crowd.name;
        RecordProperty(
            concat("answeredIn, ", crowd.name).toStdString(),
            std::to_string((std::chrono::steady_clock::now() - start) / std::chrono::microseconds(1)));
    }
}

TEST_F(HttpFrontTest, AnswersAValidCallSentWithinATenthOfASecondOfConnectingWhateverACrowdAtTheLimitDoes)
{
    const int limit = 256;
    const std::string requestLine = "POST /amf HTTP/1.1\r\n";
    const std::string token = head("POST /social/token", "Content-Length: 8\r\n") + DEVICE;
    if (const auto lack = lackOfRoomFor(2 * 300))
        GTEST_SKIP() << *lack;
    const auto call = [&](std::chrono::milliseconds wait, const std::function<void()>& whileWaiting = {}) {
        const auto start = std::chrono::steady_clock::now();
        const RawConnection valid(port());
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_until(start + wait);
        const bool isAnswered = valid.exchange(token) == 200;
        return isAnswered && std::chrono::steady_clock::now() - start < std::chrono::seconds(1);
    };
    // As many connections as the limit stall after a request line; one more comes 5 ms after the valid one.
    for (int run = 0; run < 5; ++run) {
        std::vector<std::unique_ptr<RawConnection>> stalled;
        for (int index = 0; index < limit; ++index)
            stalled.push_back(connect(requestLine));
        std::unique_ptr<RawConnection> last;
        EXPECT_TRUE(call(std::chrono::milliseconds(10),
                         [&] {
                             std::this_thread::sleep_for(std::chrono::milliseconds(5));
                             last = std::make_unique<RawConnection>(port());
                         }))
            << "run " << run;
    }
    // Each connection that the server cuts is made again at once.
    const struct {
        const char* name;
        int connections;
        std::string bytes;
    } crowds[] = {
        {"stalling after a request line", 300, requestLine},
        {"idle, 4 over the limit", limit + 4, ""},
    };
    for (const auto& crowd : crowds) {
        const ReconnectingCrowd reconnecting(port(), crowd.connections, crowd.bytes);
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // its first connections are being cut
        for (const auto wait : {std::chrono::milliseconds(0), std::chrono::milliseconds(100)}) {
            int answered = 0;
            for (int run = 0; run < 5; ++run)
                answered += call(wait) ? 1 : 0;
            EXPECT_EQ(answered, 5) << crowd.name << ", sent after " << wait.count() << " ms";
        }
    }
}

TEST_F(HttpFrontTest, HoldsNoLargeBodyWhileItsAnswerWaitsToBeTakenAndAnswersValidCallsBesideThem)
{
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizers' allocator holds what is freed for a while";
#endif
    const int clients = 250;
    if (const auto lack = lackOfRoomFor(2 * clients))
        GTEST_SKIP() << *lack;
    // A request for the definitions, padded after its message to the largest body that is taken.
    QByteArray packet = TaskCaller::packetOf(SpincupDefinitionListRequest::requestName,
                                             amf::toValue(SpincupDefinitionListRequest{{}, ALL_MACHINES}));
    packet.resize(1 << 20, '\0');
    const std::string large = post(Backend::TASK_PATH, packet.toStdString());
    const std::string token = head("POST /social/token", "Content-Length: 8\r\n") + DEVICE;
    ASSERT_EQ(RawConnection(port()).exchange(large), 200); // threads and buffers exist
    residentPeak();
    const std::int64_t before = residentBytes();
    std::vector<std::chrono::steady_clock::duration> calls;
    int unanswered = 0;
    {
        const std::jthread calling([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const auto start = std::chrono::steady_clock::now();
                if (RawConnection(port()).exchange(token) == 200)
                    calls.push_back(std::chrono::steady_clock::now() - start);
                else
                    ++unanswered;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        // Each takes little of its answer, and reads none of it.
        std::vector<std::unique_ptr<RawConnection>> unread;
        for (int count = 0; count < clients; ++count) {
            unread.push_back(std::make_unique<RawConnection>(port(), 2048));
            unread.back()->send(large);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    // Held twice while its answer waits, each body would take the server beyond 600 MB.
    const std::int64_t growth = residentPeak() - before;
    EXPECT_LT(growth, 256 << 20);
    EXPECT_EQ(unanswered, 0);
    ASSERT_FALSE(calls.empty());
    EXPECT_LT(std::ranges::max(calls), std::chrono::seconds(1));
    RecordProperty("residentGrowth", std::to_string(growth));
    RecordProperty("slowestCall", std::to_string(std::ranges::max(calls) / std::chrono::milliseconds(1)));
}

TEST_F(HttpFrontTest, FreesAPushStreamsPlaceWithinTenSecondsOfItsClientLeaving)
{
    const std::string subscription = subscriptionRequest();
    std::vector<std::unique_ptr<RawConnection>> streams;
    for (int count = 0; count < 8; ++count) {
        streams.push_back(connect(subscription));
        ASSERT_EQ(streams.back()->status(), 200);
    }
    ASSERT_EQ(connect(subscription)->status(), 503);
    // The worst moment to leave is just after a heartbeat, as the first is, which comes with the head.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    streams.front()->takeWaiting();
    streams.front().reset();
    const auto left = std::chrono::steady_clock::now();
    int status = 503;
    while (status == 503 && std::chrono::steady_clock::now() - left < std::chrono::seconds(25)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        status = connect(subscription)->status();
    }
    EXPECT_EQ(status, 200);
    EXPECT_LT(std::chrono::steady_clock::now() - left, std::chrono::seconds(10));
    RecordProperty("freedIn",
                   std::to_string((std::chrono::steady_clock::now() - left) / std::chrono::milliseconds(1)));
}

TEST(LoopbackServerTest, CutsAnAnswerThatIsNotTakenInTime)
{
    const std::string answer(4 << 20, 'x');
    const auto server = LoopbackServer::make({
        .streamPath = "/push",
        .stream = [](const std::string&) { return LoopbackServer::Stream{HttpStatus::BAD_REQUEST}; },
        .request =
            [&](const std::string&, const std::string&, const std::string&) {
                return LoopbackServer::Reply{200, "text/plain", answer};
            },
        .threads = 4,
        .maxRequestSize = 1024,
        .answerTime = std::chrono::seconds(1),
    });
    const int port = server->bind(0);
    const auto listening = std::async(std::launch::async, [&] { return server->listen(); });
    const struct {
        const char* name;
        std::chrono::milliseconds before;
        bool isWhole;
    } cases[] = {
        {"taken at once", std::chrono::milliseconds(0), true},
        {"taken too late", std::chrono::milliseconds(1500), false},
    };
    for (const auto& sample : cases) {
        const RawConnection connection(port);
        ASSERT_TRUE(connection.send(head("GET /answer", "")));
        std::this_thread::sleep_for(sample.before);
        const std::size_t taken = connection.drain().size();
        EXPECT_EQ(taken > answer.size(), sample.isWhole) << sample.name << ", " << taken;
    }
    while (!server->isRunning() &&
           listening.wait_for(std::chrono::milliseconds(1)) == std::future_status::timeout) {
    }
    server->stop();
}

TEST(PracticeServerProgramTest, AnswersAValidCallAtOnceBesideIdleConnectionsThatWouldTakeEveryFileItMayOpen)
{
    const int idleCount = 1000;
    if (const auto lack = lackOfRoomFor(idleCount))
        GTEST_SKIP() << *lack;
    for (const rlim_t files : {256, 100}) {
        const QTemporaryDir folder;
        QProcess program;
        program.setChildProcessModifier([files] {
            const rlimit limit{files, files};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
        program.start(QCoreApplication::applicationDirPath() + "/spincup-practice-server",
                      {"--data-dir", folder.path(), "--port", "0"});
        ASSERT_TRUE(program.waitForReadyRead());
        const int port = QString::fromUtf8(program.readLine()).trimmed().section(':', -1).toInt();
        const ReconnectingCrowd idle(port, idleCount);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int call = 0; call < 3; ++call) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(RawConnection(port).exchange(head("POST /social/token", "Content-Length: 8\r\n"), "", 0,
                                                   DEVICE),
                      200)
                << files << " files";
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << files << " files";
        }
        program.terminate();
        EXPECT_TRUE(program.waitForFinished());
    }
}

TEST_F(HttpFrontTest, RefusesBodiesOfManySmallValuesBeforeTheirValuesTakeMuchMemory)
{
    const QByteArray packet = amf::encodePacket(
        {amf::Message::call("d.op", 1, {amf::Array{std::vector<amf::Value>(200'000, amf::Object{})}})});
    const std::string request =
        head("POST /amf", "Content-Length: " + std::to_string(packet.size()) + "\r\n") + packet.toStdString();
    RawConnection(port()).exchange(request); // threads and buffers exist
    residentPeak();
    const std::int64_t before = residentBytes();
    std::vector<std::future<int>> statuses;
    for (int count = 0; count < 8; ++count)
        statuses.push_back(
            std::async(std::launch::async, [&] { return RawConnection(port()).exchange(request); }));
    for (std::future<int>& status : statuses)
        EXPECT_EQ(status.get(), 400);
    // Each would take some 30 MB if its values were let be. The sanitizers' own use is allowed for.
    const std::int64_t growth = residentPeak() - before;
    EXPECT_LT(growth, 128 << 20);
    RecordProperty("residentGrowth", std::to_string(growth));
}

} // namespace
} // namespace spincup
