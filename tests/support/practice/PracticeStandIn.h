#pragma once

#include "platform/http/HttpTransport.h"
#include "practice/Backend.h"

#include <map>
#include <set>

namespace spincup {

/// A practice back end behind the client's HTTP interface: real bytes, the scheduler's clock, no sockets.
/// With a stepped clock every run is the same, and `advance(0ms)` brings the replies.
class PracticeStandIn final : public HttpTransport {
public:
    static constexpr auto ORIGIN = "http://practice.invalid";
    static constexpr auto SECRET = "practice-secret";

    /// In memory, with seed 1 and all titles on offer.
    static practice::BackendOptions defaultOptions();

    /// Takes the network's place in the current `ProcessScope`, loads the default settings and points them
    /// here.
    static PracticeStandIn& install(practice::BackendOptions options = defaultOptions());

    explicit PracticeStandIn(practice::BackendOptions options);

    /// For a second player (`TaskCaller`), or to arrange things behind the client's back (`transact`).
    practice::Backend& backend() { return *backend_; }
    /// Starts the back end afresh. Only with a data folder does it remember anything.
    void restart();

    /// What has been asked for so far: a task by its name, anything else by its path.
    const QStringList& requests() const { return requests_; }
    /// How long the back end has worked on them, in real time.
    std::chrono::nanoseconds servingTime() const { return servingTime_; }

    /// The next request of that name breaks down on its way to the server.
    void failNext(const QString& name) { failing_.insert(name); }
    /// The next request of that name is carried out, but the connection breaks before its reply.
    void loseNextReply(const QString& name) { losing_.insert(name); }
    /// How long the replies to later requests take. Requests are carried out at once.
    void setLatency(Milliseconds latency) { latency_ = latency; }
    void setReachable(bool isReachable) { isReachable_ = isReachable; }
    /// The next request of that name reaches the server `there` after it was sent, and its reply takes `back`
    /// instead of the latency: requests sent one after the other can be carried out, or answered, the other
    /// way round.
    void delayNext(const QString& name, Milliseconds there, Milliseconds back)
    {
        delaying_.emplace(name, Delays{there, back});
    }

    void start(HttpExchange& exchange) override;

private:
    struct Delays {
        Milliseconds there;
        Milliseconds back;
    };

    void serve(HttpExchange& exchange, const practice::WebRequest& request, const QString& name,
               Milliseconds back);

    practice::BackendOptions options_;
    std::optional<practice::Backend> backend_;
    QStringList requests_;
    std::chrono::nanoseconds servingTime_{0};
    std::multiset<QString> failing_;
    std::multiset<QString> losing_;
    std::multimap<QString, Delays> delaying_;
    Milliseconds latency_{0};
    bool isReachable_ = true;
};

} // namespace spincup
