#include "practice/web/LoopbackServer.h"

#include <httplib.h>

namespace spincup::practice {
namespace {

constexpr auto LOOPBACK = "127.0.0.1";

class HttplibServer final : public LoopbackServer {
public:
    explicit HttplibServer(Routes routes) : routes_(std::move(routes))
    {
        server_.new_task_queue = [threads = routes_.threads] { return new httplib::ThreadPool(threads); };
        // An idle connection would keep a thread, and hold up the end of the program.
        server_.set_keep_alive_max_count(1);
        server_.set_tcp_nodelay(true);
        server_.set_payload_max_length(routes_.maxRequestSize);
        // The library's own options would let a second server share the port.
        server_.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        server_.Post(routes_.streamPath, [this](const httplib::Request& request,
                                                httplib::Response& response) { stream(request, response); });
        const auto forward = [this](const httplib::Request& request, httplib::Response& response) {
            Reply reply = routes_.request(request.method, request.target, request.body);
            response.status = reply.status;
            if (!reply.body.empty())
                response.set_content(std::move(reply.body), reply.contentType);
        };
        server_.Post("/.{0,100}", forward);
        server_.Get("/.{0,100}", forward);
    }

    int bind(int port) override
    {
        return port == 0                              ? server_.bind_to_any_port(LOOPBACK)
               : server_.bind_to_port(LOOPBACK, port) ? port
                                                      : -1;
    }

    bool listen() override { return server_.listen_after_bind(); }
    bool isRunning() const override { return server_.is_running(); }
    void stop() override { server_.stop(); }

private:
    void stream(const httplib::Request& request, httplib::Response& response)
    {
        Stream stream = routes_.stream(request.body);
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
    httplib::Server server_;
};

} // namespace
} // namespace spincup::practice

__attribute__((visibility("default"))) spincup::practice::LoopbackServer*
spincupMakeLoopbackServer(spincup::practice::LoopbackServer::Routes* routes)
{
    return new spincup::practice::HttplibServer(std::move(*routes));
}
