/*
 * Funnels each form of request into `stream`, which starts an `HttpExchange` that sees itself
 * through to the outcome.
 */
#include "platform/http/Http.h"

#include "platform/http/HttpTransport.h"
#include "platform/runtime/ProcessScope.h"

#include <QUrl>

namespace spincup {
namespace {

struct UnattendedRequests : QObject {};

} // namespace

void Http::get(const QString& url, const QObject* owner, Callback callback)
{
    send({.url = url}, owner, std::move(callback));
}

void Http::post(const QString& url, const QString& text, const QObject* owner, Callback callback)
{
    send({.url = url, .body = text.toUtf8()}, owner, std::move(callback));
}

// The callback does nothing but must be there: the exchange calls it without a check, and an empty
// `std::function` would throw.
void Http::post(const QString& url, const QString& text)
{
    post(url, text, processOwner(), [](const HttpReply&) {});
}

void Http::send(HttpRequest request, const QObject* owner, Callback callback)
{
    stream(std::move(request), owner, nullptr, std::move(callback));
}

// No pointer is kept: the exchange deletes itself after its outcome, or goes earlier with the
// owner, which is its parent.
void Http::stream(HttpRequest request, const QObject* owner, DataCallback onData, Callback onEnd)
{
    (new HttpExchange(std::move(request), owner, std::move(onData), std::move(onEnd)))->start();
}

const QObject* Http::processOwner()
{
    return &ProcessScope::instance<UnattendedRequests>();
}

// A host is required, so `http:/page` is no web address.
bool Http::isWebAddress(const QString& url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() &&
           (parsed.scheme() == "http" || parsed.scheme() == "https");
}

} // namespace spincup
