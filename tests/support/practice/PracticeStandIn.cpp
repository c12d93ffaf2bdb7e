/*
 * Answers the client's HTTP requests from a practice back end in the same process. A request is
 * noted under its name, then refused, answered with an empty frame or served, and the scheduler
 * brings a served reply back. Failures, losses and delays are booked by name beforehand, and the
 * request they hit uses them up.
 */
#include "support/practice/PracticeStandIn.h"

#include "core/SHAEncoder.h"
#include "platform/amf/Packet.h"
#include "platform/runtime/ProcessScope.h"
#include "server/config/DefaultSettings.h"
#include "server/protocol/TaskEnvelopes.h"

namespace spincup {

namespace {

// Tasks share one path, so their name is read from the first TaskRequest in the packet's first
// message.
QString nameOf(const practice::WebRequest& request)
{
    if (request.url.path() != practice::Backend::TASK_PATH || !request.body)
        return request.url.path();
    const amf::Value arguments = amf::decodePacket(*request.body).at(0).body;
    return amf::fromValue<std::vector<TaskRequest>>(arguments).value().at(0).requestName;
}

} // namespace

practice::BackendOptions PracticeStandIn::defaultOptions()
{
    return {.secret = SECRET,
            .seed = 1,
            .clock = [] { return practice::Time(toDelay(scheduler().nowMsecs())); },
            .offersEveryTitle = true};
}

PracticeStandIn& PracticeStandIn::install(practice::BackendOptions options)
{
    loadDefaultSettings();
    setSetting(SHAEncoder::SECRET_SETTING, options.secret);
    for (const auto& [key, value] : practice::Backend::clientSettings(ORIGIN))
        setSetting(key, value);
    return ProcessScope::provide<HttpTransport>(std::make_unique<PracticeStandIn>(std::move(options)));
}

PracticeStandIn::PracticeStandIn(practice::BackendOptions options) : options_(std::move(options))
{
    restart();
}

void PracticeStandIn::restart()
{
    backend_.emplace(options_);
}

void PracticeStandIn::start(HttpExchange& exchange)
{
    const practice::WebRequest request{QUrl(exchange.request().url), exchange.request().body};
    const QString name = requests_.emplace_back(nameOf(request));
    // The booked failure is tested last, so a request that is refused anyway does not use one up.
    // Extracting takes out a single entry: two bookings fail two requests.
    if (!isReachable_ || request.url.host() != QUrl(ORIGIN).host() || failing_.extract(name))
        return exchange.fail("Connection refused");
    if (name == practice::Backend::PUSH_PATH)
        return exchange.receive(200, amf::encodeEmptyFrame());

    const auto delayed = delaying_.find(name);
    if (delayed == delaying_.end())
        return serve(exchange, request, name, latency_);
    // Copied first, since erasing the entry invalidates the iterator.
    const Delays delays = delayed->second;
    delaying_.erase(delayed);
    scheduler().after(delays.there, &exchange,
                      [=, this, &exchange] { serve(exchange, request, name, delays.back); });
}

void PracticeStandIn::serve(HttpExchange& exchange, const practice::WebRequest& request, const QString& name,
                            Milliseconds back)
{
    const auto start = std::chrono::steady_clock::now();
    const practice::WebReply reply = backend_->serve(request);
    servingTime_ += std::chrono::steady_clock::now() - start;
    // A loss is looked up after the back end has served the request, so what the request changed
    // there stands although the client sees a failure.
    const bool isLost = !losing_.extract(name).empty();
    scheduler().after(back, &exchange, [&exchange, reply, isLost] {
        isLost ? exchange.fail("Connection closed") : exchange.finish(reply.status, reply.body);
    });
}

} // namespace spincup
