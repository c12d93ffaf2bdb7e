/*
 * Carries HTTP traffic between the loopback server and the back end. Ordinary requests pass
 * through forward() to Backend::serve(), while the push path gets a stream that is fed from the
 * hub. The constructor binds, notes the origin and then listens on another thread; the destructor
 * closes the hub, stops the server and waits for that thread.
 */
#include "practice/HttpFront.h"

#include "platform/amf/Packet.h"
#include "practice/web/Services.h"

namespace spincup::practice {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_REQUEST_SIZE = 1 << 20;
// Kept far below THREADS: 8 streams out of 256 threads leave plenty for the other requests.
constexpr std::size_t MAX_STREAMS = 8;
/// Each connection keeps a thread while it lasts, a stream or a client that stalls too, so there are plenty.
constexpr std::size_t THREADS = 256;
/// A stream whose client has left ends at the next heartbeat.
constexpr Duration HEARTBEAT = 5s;

} // namespace

HttpFront::HttpFront(Backend& backend, int port)
    : backend_(backend), server_(LoopbackServer::make({
                             .streamPath = Backend::PUSH_PATH,
                             .stream = std::bind_front(&HttpFront::stream, this),
                             .request = std::bind_front(&HttpFront::forward, this),
                             .threads = THREADS,
                             .maxRequestSize = MAX_REQUEST_SIZE,
                         }))
{
    // bind() returns the port it really got, which the origin needs when `port` is 0. A negative
    // result means failure.
    const int bound = server_->bind(port);
    if (bound < 0)
        throw std::runtime_error(concat("cannot listen on port ", port).toStdString());
    origin_ = concat("http://", LOOPBACK, ":", bound);
    // Started last, because forward() reads origin_ on the server's threads.
    listening_ = std::async(std::launch::async, [this] { return server_->listen(); });
}

HttpFront::~HttpFront()
{
    // A stream can wait in take() for a whole heartbeat, 5 seconds, so the hub is closed before
    // the server is stopped.
    pushHub_.close();
    // A server that has not begun to listen would miss the stop.
    while (!server_->isRunning() && listening_.wait_for(1ms) == std::future_status::timeout) {
    }
    server_->stop();
    // The thread uses server_ through `this`, so it has to end before the members are destroyed.
    listening_.wait();
}

LoopbackServer::Reply HttpFront::forward(const std::string& method, const std::string& target,
                                         const std::string& body)
{
    WebRequest forwarded{QUrl(origin_ + QString::fromStdString(target))};
    // A POST gets a body even if it is empty, since the back end takes a request without one for a
    // GET.
    if (method == "POST")
        forwarded.body = QByteArray::fromStdString(body);
    const WebReply reply = backend_.serve(forwarded);
    return {reply.status, reply.contentType.toStdString(), reply.body.toStdString()};
}

LoopbackServer::Stream HttpFront::stream(const std::string& body)
{
    if (!PushHub::isSubscription(QByteArray::fromStdString(body)))
        return {HttpStatus::BAD_REQUEST};
    const PushHub::Backlog backlog = pushHub_.subscribe(MAX_STREAMS);
    if (!backlog)
        return {HttpStatus::UNAVAILABLE};
    // Called for one piece after another. When take() has nothing more to give, the empty optional
    // ends the stream.
    return {HttpStatus::OK, amf::CONTENT_TYPE, [this, backlog]() -> std::optional<std::string> {
                const std::optional<QByteArray> frames = pushHub_.take(backlog, HEARTBEAT);
                return frames ? std::optional(frames->toStdString()) : std::nullopt;
            }};
}

} // namespace spincup::practice
