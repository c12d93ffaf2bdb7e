#include "practice/web/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

namespace spincup::practice {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto CONTENT_LENGTH = "Content-Length";
constexpr auto TRANSFER_ENCODING = "Transfer-Encoding";
/// How long a thread that has nothing to do waits for another connection before it ends.
constexpr std::chrono::seconds IDLE_THREAD_TIME{10};
/// The most that a connection may send besides its body: the request's head, and the framing of its chunks.
constexpr std::size_t FRAMING_ALLOWANCE = 64 << 10;
/// How long a connection may keep the server waiting for its request, and for each read and write.
constexpr std::chrono::milliseconds WAIT_TIME{CPPHTTPLIB_READ_TIMEOUT_SECOND * 1000};

namespace Status {
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int CONTENT_TOO_LARGE = 413;
} // namespace Status

/// Gives each connection a thread of its own, up to a limit, so that clients that are slow or stall, each of
/// which keeps its thread until its read times out, do not hold up the others.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        joinEnded();
        if (jobs_.size() > idle_ && threads_.size() < limit_)
            threads_.emplace_back([this] { work(); });
        wake_.notify_one();
    }

    /// Serves what is queued, then ends every thread.
    void shutdown() override
    {
        std::unique_lock lock(mutex_);
        stopping_ = true;
        wake_.notify_all();
        while (!threads_.empty()) {
            std::thread thread = std::move(threads_.back());
            threads_.pop_back();
            lock.unlock();
            thread.join();
            lock.lock();
        }
        joinEnded();
    }

private:
    void work()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            const bool woken =
                wake_.wait_for(lock, IDLE_THREAD_TIME, [this] { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty()) {
                if (!woken && !stopping_)
                    retire();
                return;
            }
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    /// Moves the calling thread among those to be joined.
    void retire()
    {
        const auto self = std::ranges::find(threads_, std::this_thread::get_id(), &std::thread::get_id);
        if (self == threads_.end())
            return;
        ended_.push_back(std::move(*self));
        threads_.erase(self);
    }

    /// Each of these has left its loop, or is about to.
    void joinEnded()
    {
        for (std::thread& thread : ended_)
            thread.join();
        ended_.clear();
    }

    const std::size_t limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::vector<std::thread> ended_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

/// A connection as the library reads and writes it, which lets the library read only so much of it. The
/// library holds a line of the head, or a chunk's size line, whole before it looks at its length, and a
/// chunked body too.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(socket_t socket, std::size_t budget) : socket_(socket), budget_(budget) {}

    bool is_readable() const override { return offset_ < filled_ || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }

    /// Fails once the budget is spent.
    ssize_t read(char* data, std::size_t size) override
    {
        if (offset_ == filled_) {
            if (budget_ == 0 || !waitFor(POLLIN))
                return -1;
            const ssize_t received = ::recv(socket_, buffer_.data(), std::min(buffer_.size(), budget_), 0);
            if (received <= 0)
                return received;
            budget_ -= static_cast<std::size_t>(received);
            offset_ = 0;
            filled_ = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, filled_ - offset_);
        std::memcpy(data, buffer_.data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override
    {
        return is_writable() ? ::send(socket_, data, size, MSG_NOSIGNAL) : -1;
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

    bool waitFor(short event) const
    {
        pollfd ready{.fd = socket_, .events = event, .revents = 0};
        return ::poll(&ready, 1, static_cast<int>(WAIT_TIME.count())) > 0;
    }

private:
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

    socket_t socket_;
    std::size_t budget_;
    std::array<char, CPPHTTPLIB_RECV_BUFSIZ> buffer_{};
    std::size_t offset_ = 0;
    std::size_t filled_ = 0;
};

/// Serves one request on each connection, through a `BoundedStream`.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(std::size_t maxRequestSize) : budget_(maxRequestSize + FRAMING_ALLOWANCE) {}

private:
    bool process_and_close_socket(socket_t socket) override
    {
        BoundedStream stream(socket, budget_);
        bool closed = false;
        // An idle connection would keep a thread, and hold up the end of the program, so there is no second
        // request.
        const bool served = svr_sock_ != INVALID_SOCKET && stream.waitFor(POLLIN) &&
                            process_request(stream, true, closed, nullptr);
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    std::size_t budget_;
};

bool isChunked(const httplib::Request& request)
{
    const std::string coding = request.get_header_value(TRANSFER_ENCODING);
    return std::ranges::equal(coding, std::string_view("chunked"), [](unsigned char a, unsigned char b) {
        return std::tolower(a) == std::tolower(b);
    });
}

/// The request's refusal, found from its line and headers before any of its body is read.
std::optional<int> refusalOf(const httplib::Request& request, std::size_t maxBodySize)
{
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST")
        return Status::METHOD_NOT_ALLOWED;
    const std::size_t codings = request.get_header_value_count(TRANSFER_ENCODING);
    const std::size_t lengths = request.get_header_value_count(CONTENT_LENGTH);
    // Either framing may be taken for the other on the way, which lets one request pass as two, so a request
    // with both is refused; and without chunked framing the end of an encoded body cannot be found.
    if ((codings > 0 && lengths > 0) || codings > 1 || lengths > 1 || (codings == 1 && !isChunked(request)))
        return Status::BAD_REQUEST;
    if (lengths == 0)
        return std::nullopt;
    const std::string length = request.get_header_value(CONTENT_LENGTH);
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), size);
    if (error == std::errc::result_out_of_range)
        return Status::CONTENT_TOO_LARGE;
    if (error != std::errc() || end != length.data() + length.size() || length.empty())
        return Status::BAD_REQUEST;
    if (size > maxBodySize)
        return Status::CONTENT_TOO_LARGE;
    return std::nullopt;
}

class HttplibServer final : public LoopbackServer {
public:
    explicit HttplibServer(Routes routes) : routes_(std::move(routes)), server_(routes_.maxRequestSize)
    {
        server_.new_task_queue = [threads = routes_.threads] { return new ConnectionThreads(threads); };
        server_.set_tcp_nodelay(true);
        server_.set_payload_max_length(routes_.maxRequestSize);
        // The library's own options would let a second server share the port.
        server_.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listening_ = socket;
        });
        server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<int> refusal = refusalOf(request, routes_.maxRequestSize);
            if (refusal)
                response.status = *refusal;
            return refusal ? httplib::Server::HandlerResponse::Handled
                           : httplib::Server::HandlerResponse::Unhandled;
        });
        server_.Post(routes_.streamPath, [this](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& reader) {
            if (const std::optional<std::string> body = readBody(request, response, reader))
                stream(*body, response);
        });
        server_.Post("/.{0,100}", [this](const httplib::Request& request, httplib::Response& response,
                                         const httplib::ContentReader& reader) {
            if (const std::optional<std::string> body = readBody(request, response, reader))
                forward(request, *body, response);
        });
        server_.Get("/.{0,100}", [this](const httplib::Request& request, httplib::Response& response) {
            forward(request, {}, response);
        });
    }

    int bind(int port) override
    {
        const int bound = port == 0                              ? server_.bind_to_any_port(LOOPBACK)
                          : server_.bind_to_port(LOOPBACK, port) ? port
                                                                 : -1;
        // The library listens with a backlog of 5, and a client whose connection finds it full tries again
        // only a second or more later.
        if (bound >= 0)
            ::listen(listening_, SOMAXCONN);
        return bound;
    }

    bool listen() override { return server_.listen_after_bind(); }
    bool isRunning() const override { return server_.is_running(); }
    void stop() override { server_.stop(); }

private:
    /// The library holds a chunked body whole, however large, so the body is taken piece by piece here and
    /// refused as soon as it is too large. None when it is refused; the response then says why.
    std::optional<std::string> readBody(const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) const
    {
        // A request without either framing has no body.
        if (!request.has_header(CONTENT_LENGTH) && !request.has_header(TRANSFER_ENCODING))
            return std::string();
        std::string body;
        bool tooLarge = false;
        const bool whole = reader([&](const char* data, std::size_t length) {
            tooLarge = length > routes_.maxRequestSize - body.size();
            if (!tooLarge)
                body.append(data, length);
            return !tooLarge;
        });
        if (whole)
            return body;
        if (tooLarge)
            response.status = Status::CONTENT_TOO_LARGE;
        else if (response.status < Status::BAD_REQUEST)
            response.status = Status::BAD_REQUEST;
        return std::nullopt;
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
    BoundedServer server_;
    socket_t listening_ = INVALID_SOCKET;
};

} // namespace
} // namespace spincup::practice

__attribute__((visibility("default"))) spincup::practice::LoopbackServer*
spincupMakeLoopbackServer(spincup::practice::LoopbackServer::Routes* routes)
{
    return new spincup::practice::HttplibServer(std::move(*routes));
}
