#include "practice/HttpFront.h"

#include "platform/amf/Packet.h"
#include "practice/web/Services.h"

#include <httplib.h>

namespace spincup::practice {

namespace {

constexpr auto LOOPBACK = "127.0.0.1";
constexpr std::size_t MAX_REQUEST_SIZE = 1 << 20;
/// Each stream keeps a thread, so some are left over for the tasks.
constexpr std::size_t MAX_STREAMS = 8;
constexpr std::size_t THREADS = MAX_STREAMS + 8;
constexpr Duration HEARTBEAT = 10s;

} // namespace

HttpFront::HttpFront(Backend& backend, int port)
    : backend_(backend), server_(std::make_unique<httplib::Server>())
{
    configure();
    const int bound = port == 0                               ? server_->bind_to_any_port(LOOPBACK)
                      : server_->bind_to_port(LOOPBACK, port) ? port
                                                              : -1;
    if (bound < 0)
        throw std::runtime_error(concat("cannot listen on port ", port).toStdString());
    origin_ = concat("http://", LOOPBACK, ":", bound);
    listening_ = std::async(std::launch::async, [this] { return server_->listen_after_bind(); });
}

HttpFront::~HttpFront()
{
    pushHub_.close();
    // A server that has not begun to listen would miss the stop.
    while (!server_->is_running() && listening_.wait_for(1ms) == std::future_status::timeout) {
    }
    server_->stop();
    listening_.wait();
}

void HttpFront::configure()
{
    server_->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // An idle connection would keep a thread, and hold up the end of the program.
    server_->set_keep_alive_max_count(1);
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(MAX_REQUEST_SIZE);
    // The library's own options would let a second server share the port.
    server_->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server_->Post(Backend::PUSH_PATH, std::bind_front(&HttpFront::stream, this));
    server_->Post("/.{0,100}", std::bind_front(&HttpFront::forward, this));
    server_->Get("/.{0,100}", std::bind_front(&HttpFront::forward, this));
}

void HttpFront::forward(const httplib::Request& request, httplib::Response& response)
{
    WebRequest forwarded{QUrl(origin_ + QString::fromStdString(request.target))};
    if (request.method == "POST")
        forwarded.body = QByteArray::fromStdString(request.body);
    const WebReply reply = backend_.serve(forwarded);
    response.status = reply.status;
    if (!reply.body.isEmpty())
        response.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

void HttpFront::stream(const httplib::Request& request, httplib::Response& response)
{
    response.status = HttpStatus::BAD_REQUEST;
    if (!PushHub::isSubscription(QByteArray::fromStdString(request.body)))
        return;
    const PushHub::Backlog backlog = pushHub_.subscribe(MAX_STREAMS);
    response.status = backlog ? HttpStatus::OK : HttpStatus::UNAVAILABLE;
    if (!backlog)
        return;
    response.set_chunked_content_provider(
        amf::CONTENT_TYPE, [this, backlog](std::size_t, httplib::DataSink& sink) {
            const std::optional<QByteArray> frames = pushHub_.take(backlog, HEARTBEAT);
            return frames && sink.write(frames->constData(), static_cast<std::size_t>(frames->size()));
        });
}

} // namespace spincup::practice
