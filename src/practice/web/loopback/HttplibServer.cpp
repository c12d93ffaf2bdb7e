#include "practice/web/LoopbackServer.h"
#include "practice/web/loopback/Connections.h"
#include "practice/web/loopback/Framing.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <atomic>
#include <cstring>

namespace spincup::practice {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
/// How many requests are carried out at once. The back end carries out one at a time, but it decodes and
/// encodes them in parallel.
constexpr std::size_t TURNS = 4;
/// How many large bodies are held at once while they are read and wait for their turn: enough to keep the
/// turns busy, few enough that a call that comes after them waits for a few, and a crowd of them would
/// otherwise take hundreds of megabytes.
constexpr std::size_t LARGE_BODIES = 16;
/// How long the connection loop waits for a connection to be closed once the program may open no more files.
constexpr std::chrono::milliseconds DESCRIPTOR_WAIT{10};

/// A request that has arrived whole, as the library reads it, and its connection, as the library writes its
/// answer to it. The answer's deadline begins with its first byte.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(int socket, Arrival arrival, LargeBodyPlace place, Connections& connections, bool isStream,
                  std::chrono::milliseconds answerTime)
        : socket_(socket), head_(std::move(arrival.head)), body_(std::move(arrival.body)),
          place_(std::move(place)), connections_(connections), isStream_(isStream), answerTime_(answerTime)
    {}

    bool is_readable() const override { return offset_ < head_.size() + body_.size(); }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, writeDeadline()); }

    ssize_t read(char* data, std::size_t size) override
    {
        const bool isHead = offset_ < head_.size();
        const std::string& part = isHead ? head_ : body_;
        const std::size_t start = isHead ? offset_ : offset_ - head_.size();
        const std::size_t count = std::min(size, part.size() - start);
        std::memcpy(data, part.data() + start, count);
        offset_ += count;
        // What the library has read it holds, so the request is not held twice while it is answered.
        if (offset_ == head_.size() + body_.size()) {
            isLarge_ = body_.size() > LARGE_BODY_SIZE;
            std::string().swap(head_);
            std::string().swap(body_);
            place_ = {};
            offset_ = 0;
        }
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        if (!answerDeadline_) {
            answerDeadline_ = Clock::now() + (connections_.isClosingDown() ? Clock::duration() : answerTime_);
            connections_.enter(socket_,
                               isStream_ ? Connections::Phase::STREAMING : Connections::Phase::ANSWERING);
            // The request's body and what was made of it are no longer held, while the answer may be for a
            // while.
            if (isLarge_)
                malloc_trim(0);
        }
        if (isStream_ && hasLeft())
            return -1;
        while (waitFor(socket_, POLLOUT, writeDeadline())) {
            const ssize_t sent = ::send(socket_, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent >= 0 || errno != EAGAIN)
                return sent;
        }
        return -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        describe(::getpeername, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        describe(::getsockname, ip, port);
    }
    socket_t socket() const override { return socket_; }

    /// Whether the client has taken the whole answer before its deadline, which a stream does not have.
    bool awaitTaken() const
    {
        if (isStream_ || !answerDeadline_ || connections_.isClosingDown())
            return true;
        // Now the socket is ready for writing once nothing is left to send.
        const int leastUnsent = 1;
        setsockopt(socket_, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &leastUnsent, sizeof leastUnsent);
        while (Clock::now() < *answerDeadline_) {
            if (waitFor(socket_, POLLOUT, *answerDeadline_))
                return true;
        }
        return false;
    }

private:
    /// Whether the client has closed or reset its side of the connection. A stream's client sends nothing
    /// after its request, and closes the connection to leave; a part written after that would still go out.
    bool hasLeft() const
    {
        pollfd state{.fd = socket_, .events = POLLRDHUP, .revents = 0};
        return ::poll(&state, 1, 0) > 0 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
    }

    /// A stream's parts each have a wait of their own.
    Clock::time_point writeDeadline() const
    {
        return isStream_ || !answerDeadline_ ? Clock::now() + WAIT_TIME : *answerDeadline_;
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const
    {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 || address.sin_family != AF_INET)
            return;
        ip = inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        port = ntohs(address.sin_port);
    }

    int socket_;
    std::string head_;
    std::string body_;
    /// Across the head and the body.
    std::size_t offset_ = 0;
    bool isLarge_ = false;
    LargeBodyPlace place_;
    Connections& connections_;
    bool isStream_;
    std::chrono::milliseconds answerTime_;
    std::optional<Clock::time_point> answerDeadline_;
};

/// Serves one request on each connection: its request is read and judged whole by `readRequest`, and then
/// handed to the library through a `BoundedStream`.
class BoundedServer final : public httplib::Server {
public:
    BoundedServer(const LoopbackServer::Routes& routes, Connections& connections)
        : routes_(routes), connections_(connections)
    {}

    /// The library ends the streams that it writes when it no longer has a socket that it listens on.
    void setListening(int socket) { svr_sock_ = socket; }

    /// Closes the connection once it is served, abruptly unless its client took the whole answer. An idle
    /// connection would keep a thread, and hold up the end of the program, so there is no second request.
    void serveAndClose(int socket)
    {
        if (!serve(socket))
            discardOnClose(socket);
        connections_.close(socket);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
    }

private:
    /// False when the answer was not taken in time.
    bool serve(int socket)
    {
        if (!connections_.enter(socket, Connections::Phase::ARRIVING))
            return false;
        LargeBodyPlace place;
        Arrival arrival = readRequest(socket, routes_.maxRequestSize,
                                      std::bind_front(&Connections::awaitBytes, &connections_, socket),
                                      [&](Clock::time_point deadline) {
                                          place = connections_.awaitLargeBody(socket, deadline);
                                          return static_cast<bool>(place);
                                      });
        const std::size_t bodySize = arrival.bodySize;
        const bool isTaken = answer(socket, std::move(arrival), std::move(place));
        // The allocator keeps what each thread frees for that thread, so a burst of large bodies on many
        // threads would keep hundreds of megabytes that nothing uses.
        if (bodySize > LARGE_BODY_SIZE)
            malloc_trim(0);
        return isTaken;
    }

    bool answer(int socket, Arrival arrival, LargeBodyPlace place)
    {
        if (arrival.head.empty()) {
            place = {}; // what came of its body has been dropped
            connections_.enter(socket, Connections::Phase::ANSWERING);
            if (arrival.refusal)
                refuse(socket, arrival.refusal);
            return true;
        }
        const bool isStream = arrival.target() == routes_.streamPath;
        if (!(isStream ? connections_.enter(socket, Connections::Phase::STREAMING)
                       : connections_.awaitTurn(socket)))
            return false;
        BoundedStream stream(socket, std::move(arrival), std::move(place), connections_, isStream,
                             routes_.answerTime);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        return stream.awaitTaken();
    }

    const LoopbackServer::Routes& routes_;
    Connections& connections_;
};

class HttplibServer final : public LoopbackServer {
public:
    explicit HttplibServer(Routes routes)
        : routes_(std::move(routes)), connections_(connectionLimit(routes_.threads), TURNS, LARGE_BODIES),
          server_(routes_, connections_)
    {
        server_.set_payload_max_length(routes_.maxRequestSize);
        server_.Post(routes_.streamPath, [this](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
            stream(bodyOf(request, reader), response);
        });
        server_.Post("/.{0,100}", [this](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
            forward(request, bodyOf(request, reader), response);
        });
        server_.Get("/.{0,100}", [this](const httplib::Request& request, httplib::Response& response) {
            forward(request, {}, response);
        });
    }

    ~HttplibServer() override
    {
        server_.setListening(INVALID_SOCKET);
        if (listening_ >= 0)
            ::close(listening_);
    }

    int bind(int port) override
    {
        listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(listening_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {},
                            .sin_zero = {}};
        inet_pton(AF_INET, LOOPBACK, &address.sin_addr);
        socklen_t size = sizeof address;
        if (::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listening_, SOMAXCONN) != 0 ||
            getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return -1;
        server_.setListening(listening_);
        return ntohs(address.sin_port);
    }

    /// Accepts connections until it is stopped. When the program may open no more files, a connection that
    /// waits for its client gives way.
    bool listen() override
    {
        isRunning_ = true;
        bool failed = false;
        {
            ConnectionThreads threads(routes_.threads);
            while (!isStopping_ && !failed) {
                const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
                if (socket >= 0) {
                    connections_.open(socket);
                    threads.enqueue([this, socket] { server_.serveAndClose(socket); });
                } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    connections_.makeRoom();
                    connections_.awaitClosing(DESCRIPTOR_WAIT);
                } else {
                    failed = errno != EINTR && errno != ECONNABORTED && errno != EPROTO && errno != EPERM;
                }
            }
            connections_.closeDown();
        }
        isRunning_ = false;
        return !failed || isStopping_;
    }

    bool isRunning() const override { return isRunning_; }

    void stop() override
    {
        isStopping_ = true;
        // A connection that waits to be taken in holds up the loop.
        connections_.closeDown();
        server_.setListening(INVALID_SOCKET);
        ::shutdown(listening_, SHUT_RDWR);
    }

private:
    /// The body, read here, and not by the library into the request, which it holds until the answer has been
    /// taken. Its length is the one that the library was given.
    static std::string bodyOf(const httplib::Request& request, const httplib::ContentReader& reader)
    {
        std::string body;
        body.reserve(request.get_header_value<std::uint64_t>("Content-Length"));
        reader([&](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        });
        return body;
    }

    void forward(const httplib::Request& request, const std::string& body, httplib::Response& response)
    {
        Reply reply = routes_.request(request.method, request.target, body);
        response.status = reply.status;
        if (!reply.body.empty())
            response.set_content(std::move(reply.body), reply.contentType);
    }

    void stream(const std::string& body, httplib::Response& response)
    {
        Stream stream = routes_.stream(body);
        response.status = stream.status;
        if (!stream.next)
            return;
        response.set_chunked_content_provider(
            stream.contentType, [next = std::move(stream.next)](std::size_t, httplib::DataSink& sink) {
                const std::optional<std::string> part = next();
                return part && sink.write(part->data(), part->size());
            });
    }

    Routes routes_;
    Connections connections_;
    BoundedServer server_;
    int listening_ = -1;
    std::atomic<bool> isRunning_ = false;
    std::atomic<bool> isStopping_ = false;
};

} // namespace
} // namespace spincup::practice

__attribute__((visibility("default"))) spincup::practice::LoopbackServer*
spincupMakeLoopbackServer(spincup::practice::LoopbackServer::Routes* routes)
{
    return new spincup::practice::HttplibServer(std::move(*routes));
}
