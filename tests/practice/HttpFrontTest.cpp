#include "practice/HttpFront.h"
#include "PracticeTest.h"
#include "platform/amf/Packet.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>

namespace spincup {
namespace {

using namespace practice;

constexpr std::size_t PIECE = 64 << 10;
constexpr auto DEVICE = "device-1";

/// A connection to the front over loopback that writes whatever it is given, framed or not. Every wait on it
/// ends after a few seconds.
class RawConnection {
public:
    explicit RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        const timeval timeout{5, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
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

    /// Whether the answer has begun to arrive, or the connection has ended.
    bool answered() const
    {
        pollfd ready{.fd = socket_, .events = POLLIN, .revents = 0};
        return ::poll(&ready, 1, 0) > 0;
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

class HttpFrontTest : public ScopedTest {
protected:
    int port() const { return front.origin().section(':', -1).toInt(); }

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
    };
    for (const Case& sample : cases) {
        const RawConnection connection(port());
        ASSERT_TRUE(connection.connected());
        EXPECT_EQ(connection.exchange(sample.head, sample.piece, sample.repeats, sample.tail), sample.status)
            << sample.name;
    }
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

TEST_F(HttpFrontTest, AnswersAValidCallAtOnceWhileMoreConnectionsThanThreadsStallHalfWayThroughTheirRequests)
{
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int index = 0; index < 300; ++index) {
        const std::string request = head("POST /social/token", "Content-Length: 8\r\n") + "dev";
        auto connection = std::make_unique<RawConnection>(port());
        ASSERT_TRUE(connection->connected());
        // Half a body, or half a head.
        ASSERT_TRUE(connection->send(index % 2 ? std::string_view(request)
                                               : std::string_view(request).substr(0, 20)));
        stalled.push_back(std::move(connection));
    }
    const auto start = std::chrono::steady_clock::now();
    const RawConnection valid(port());
    EXPECT_EQ(valid.exchange(head("POST /social/token", "Content-Length: 8\r\n"), "", 0, DEVICE), 200);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    stalled.clear(); // so that their threads end at once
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
