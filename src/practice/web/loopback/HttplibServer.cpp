#include "practice/web/LoopbackServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <malloc.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <ranges>
#include <thread>

namespace spincup::practice {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr auto CONTENT_LENGTH = "Content-Length";
constexpr auto TRANSFER_ENCODING = "Transfer-Encoding";
/// How long a thread that has nothing to do waits for another connection before it ends.
constexpr std::chrono::seconds IDLE_THREAD_TIME{10};
/// The most that a request's head may take, and how many fields it may have.
constexpr std::size_t MAX_HEAD_SIZE = 64 << 10;
constexpr std::size_t MAX_HEADER_FIELDS = 100;
/// The most that a connection may send besides its body and its head: the framing of its chunks.
constexpr std::size_t FRAMING_ALLOWANCE = 64 << 10;
/// After a body of more, the memory that it and its values took is given back to the system.
constexpr std::size_t LARGE_BODY_SIZE = 64 << 10;
/// How long a connection may keep the server waiting for each read and write.
constexpr std::chrono::milliseconds WAIT_TIME{CPPHTTPLIB_READ_TIMEOUT_SECOND * 1000};
/// How long a connection may take to send its request's head, and then its body, each as a whole.
constexpr std::chrono::seconds HEAD_TIME{10};
constexpr std::chrono::seconds BODY_TIME{20};
/// A head ends with an empty line, and each line with CR LF.
constexpr std::string_view HEAD_END = "\n\r\n";

using Clock = std::chrono::steady_clock;

namespace Status {
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int CONTENT_TOO_LARGE = 413;
constexpr int HEADER_FIELDS_TOO_LARGE = 431;

/// The reason phrase of each status that is answered before the library has seen the request.
const char* reasonOf(int status)
{
    switch (status) {
    case METHOD_NOT_ALLOWED: return "Method Not Allowed";
    case CONTENT_TOO_LARGE: return "Payload Too Large";
    case HEADER_FIELDS_TOO_LARGE: return "Request Header Fields Too Large";
    default: return "Bad Request";
    }
}
} // namespace Status

/// Whether `socket` is ready for `event` before the deadline, waiting no longer than one wait at a time.
bool waitFor(socket_t socket, short event, Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= std::chrono::milliseconds::zero())
        return false;
    pollfd ready{.fd = socket, .events = event, .revents = 0};
    return ::poll(&ready, 1, static_cast<int>(std::min(left, WAIT_TIME).count())) > 0;
}

/// The connections whose requests are still arriving, in the order in which they began to be read. When every
/// thread is taken, the one that has waited longest gives way, so that connections that stall or trickle
/// cannot keep a new one waiting for a thread.
class WaitingConnections {
public:
    /// The calling thread reads a request from `socket`.
    void add(socket_t socket)
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back({std::this_thread::get_id(), socket});
    }

    /// The calling thread's request has arrived, or failed to. Its socket may be closed once this returns.
    void remove()
    {
        const std::scoped_lock lock(mutex_);
        std::erase_if(waiting_,
                      [](const Waiting& each) { return each.reader == std::this_thread::get_id(); });
    }

    /// Ends the wait that began first, whose reads then fail at once.
    void shedOldest()
    {
        const std::scoped_lock lock(mutex_);
        if (waiting_.empty())
            return;
        ::shutdown(waiting_.front().socket, SHUT_RDWR);
        waiting_.pop_front();
    }

private:
    struct Waiting {
        std::thread::id reader;
        socket_t socket;
    };

    std::mutex mutex_;
    std::deque<Waiting> waiting_;
};

/// Gives each connection a thread of its own, up to a limit, so that a client that is slow or stalls holds up
/// no other. Once every thread is taken, each connection that arrives makes room by calling `makeRoom`.
class ConnectionThreads final : public httplib::TaskQueue {
public:
    ConnectionThreads(std::size_t limit, std::function<void()> makeRoom)
        : limit_(std::max<std::size_t>(limit, 1)), makeRoom_(std::move(makeRoom))
    {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> job) override
    {
        std::unique_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        joinEnded();
        if (jobs_.size() > idle_ && threads_.size() < limit_)
            threads_.emplace_back([this] { work(); });
        const bool full = jobs_.size() > idle_ && threads_.size() == limit_;
        wake_.notify_one();
        lock.unlock();
        if (full)
            makeRoom_();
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
    const std::function<void()> makeRoom_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::vector<std::thread> ended_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

/// A connection as the library reads and writes it, which lets the library read only so much of it, and only
/// until a deadline. The library holds a line of the head, or a chunk's size line, whole before it looks at
/// its length, and a chunked body too.
class BoundedStream final : public httplib::Stream {
public:
    /// `arrived` has been read of the connection already, and is read again first. `budget` is how much more
    /// may be read.
    BoundedStream(socket_t socket, std::string arrived, std::size_t budget, Clock::time_point deadline)
        : socket_(socket), buffer_(std::move(arrived)), budget_(budget), deadline_(deadline)
    {}

    bool is_readable() const override
    {
        return offset_ < buffer_.size() || waitFor(socket_, POLLIN, deadline_);
    }
    bool is_writable() const override { return waitFor(socket_, POLLOUT, Clock::now() + WAIT_TIME); }

    /// Fails once the budget is spent, or the deadline has passed.
    ssize_t read(char* data, std::size_t size) override
    {
        if (offset_ == buffer_.size()) {
            if (budget_ == 0 || !waitFor(socket_, POLLIN, deadline_))
                return -1;
            buffer_.resize(std::min(CPPHTTPLIB_RECV_BUFSIZ, budget_));
            const ssize_t received = ::recv(socket_, buffer_.data(), buffer_.size(), 0);
            offset_ = 0;
            buffer_.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
            if (received <= 0)
                return received;
            budget_ -= buffer_.size();
        }
        const std::size_t count = std::min(size, buffer_.size() - offset_);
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

    std::size_t budgetLeft() const { return budget_; }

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
    std::string buffer_;
    std::size_t offset_ = 0;
    std::size_t budget_;
    Clock::time_point deadline_;
};

/// What has arrived of a request once its head is complete: the head, and perhaps the start of its body.
struct Arrival {
    std::string bytes;
    /// 0 while the head is incomplete.
    std::size_t headSize = 0;
};

/// Reads up to the end of the head, reading no more than `MAX_HEAD_SIZE` in all.
Arrival readHead(socket_t socket, Clock::time_point deadline)
{
    Arrival arrival;
    std::array<char, CPPHTTPLIB_RECV_BUFSIZ> buffer{};
    while (arrival.bytes.size() < MAX_HEAD_SIZE && waitFor(socket, POLLIN, deadline)) {
        const ssize_t received =
            ::recv(socket, buffer.data(), std::min(buffer.size(), MAX_HEAD_SIZE - arrival.bytes.size()), 0);
        if (received <= 0)
            break;
        const std::size_t searchFrom =
            arrival.bytes.size() - std::min(arrival.bytes.size(), HEAD_END.size() - 1);
        arrival.bytes.append(buffer.data(), static_cast<std::size_t>(received));
        if (const std::size_t end = arrival.bytes.find(HEAD_END, searchFrom); end != std::string::npos) {
            arrival.headSize = end + HEAD_END.size();
            break;
        }
    }
    return arrival;
}

bool isSameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool isToken(std::string_view name)
{
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               marks.find(c) != std::string_view::npos;
    });
}

std::string_view trimmed(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : value.substr(first, value.find_last_not_of(" \t") + 1 - first);
}

/// The head's lines, the request line first, without the empty line that ends it and without their line
/// ends; none if a line ends without CR, which a reader on the way may take for a line of its own.
std::optional<std::vector<std::string_view>> linesOf(std::string_view head)
{
    std::vector<std::string_view> lines;
    for (std::size_t end = head.find('\n'); end != std::string_view::npos; end = head.find('\n')) {
        const std::string_view line = head.substr(0, end);
        if (!line.ends_with('\r'))
            return std::nullopt;
        if (line.size() == 1)
            return lines;
        lines.push_back(line.substr(0, line.size() - 1));
        head.remove_prefix(end + 1);
    }
    return std::nullopt;
}

/// The refusal of a request with these values of its framing fields.
std::optional<int> framingRefusal(const std::vector<std::string_view>& lengths,
                                  const std::vector<std::string_view>& codings, std::size_t maxBodySize)
{
    // Either framing may be taken for the other on the way, which lets one request pass as two, so a request
    // with both is refused; and without chunked framing the end of an encoded body cannot be found.
    if ((!codings.empty() && !lengths.empty()) || codings.size() > 1 || lengths.size() > 1 ||
        (codings.size() == 1 && !isSameName(codings.front(), "chunked")))
        return Status::BAD_REQUEST;
    if (lengths.empty())
        return std::nullopt;
    const std::string_view length = lengths.front();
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

/// The refusal of a request, found from the bytes of its head as they came, before any of its body is read.
/// The library decodes the values of fields, so it is not asked.
std::optional<int> refusalOf(std::string_view head, std::size_t maxBodySize)
{
    const std::optional<std::vector<std::string_view>> lines = linesOf(head);
    if (!lines || lines->empty())
        return Status::BAD_REQUEST;
    if (lines->size() - 1 > MAX_HEADER_FIELDS)
        return Status::HEADER_FIELDS_TOO_LARGE;
    const std::string_view method = lines->front().substr(0, lines->front().find(' '));
    if (method != "GET" && method != "HEAD" && method != "POST")
        return Status::METHOD_NOT_ALLOWED;
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> codings;
    for (const std::string_view line : *lines | std::views::drop(1)) {
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        if (colon == std::string_view::npos || !isToken(name))
            return Status::BAD_REQUEST;
        if (isSameName(name, CONTENT_LENGTH))
            lengths.push_back(trimmed(line.substr(colon + 1)));
        else if (isSameName(name, TRANSFER_ENCODING))
            codings.push_back(trimmed(line.substr(colon + 1)));
    }
    return framingRefusal(lengths, codings, maxBodySize);
}

/// The refusal of a request whose head has arrived, or has not in full.
std::optional<int> refusalOf(const Arrival& arrival, std::size_t maxBodySize)
{
    if (arrival.headSize == 0)
        return arrival.bytes.size() == MAX_HEAD_SIZE ? std::optional(Status::HEADER_FIELDS_TOO_LARGE)
                                                     : std::nullopt;
    return refusalOf(std::string_view(arrival.bytes).substr(0, arrival.headSize), maxBodySize);
}

/// Answers a request that is refused before the library has seen it.
void refuse(socket_t socket, int status)
{
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + Status::reasonOf(status) +
                               "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
    if (waitFor(socket, POLLOUT, Clock::now() + WAIT_TIME))
        ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
}

/// Serves one request on each connection, through a `BoundedStream`: its head is read and judged here, and
/// its body, within limits of its own, by the library.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(std::size_t maxBodySize) : maxBodySize_(maxBodySize) {}

    WaitingConnections& waiting() { return waiting_; }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        waiting_.add(socket);
        // An idle connection would keep a thread, and hold up the end of the program, so there is no second
        // request.
        const bool served = svr_sock_ != INVALID_SOCKET && serve(socket);
        waiting_.remove();
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    bool serve(socket_t socket)
    {
        Arrival arrival = readHead(socket, Clock::now() + HEAD_TIME);
        const std::optional<int> refusal = refusalOf(arrival, maxBodySize_);
        if (refusal)
            refuse(socket, *refusal);
        if (refusal || arrival.headSize == 0)
            return false;
        const std::size_t budget = maxBodySize_ + FRAMING_ALLOWANCE;
        const std::size_t bodyArrived = arrival.bytes.size() - arrival.headSize;
        BoundedStream stream(socket, std::move(arrival.bytes), budget - bodyArrived,
                             Clock::now() + BODY_TIME);
        bool closed = false;
        const bool served = process_request(stream, true, closed, nullptr);
        // The allocator keeps what each thread frees for that thread, so a burst of large bodies on many
        // threads would keep hundreds of megabytes that nothing uses.
        if (budget - stream.budgetLeft() > LARGE_BODY_SIZE)
            malloc_trim(0);
        return served;
    }

    std::size_t maxBodySize_;
    WaitingConnections waiting_;
};

class HttplibServer final : public LoopbackServer {
public:
    explicit HttplibServer(Routes routes) : routes_(std::move(routes)), server_(routes_.maxRequestSize)
    {
        server_.new_task_queue = [this] {
            return new ConnectionThreads(routes_.threads, [this] { server_.waiting().shedOldest(); });
        };
        server_.set_tcp_nodelay(true);
        server_.set_payload_max_length(routes_.maxRequestSize);
        // The library's own options would let a second server share the port.
        server_.set_socket_options([this](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            listening_ = socket;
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
            server_.waiting().remove();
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
                                        const httplib::ContentReader& reader)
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
        server_.waiting().remove();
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
