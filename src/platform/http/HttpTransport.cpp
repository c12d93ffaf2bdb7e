/*
 * Takes one request from the address check to its single outcome. The transport reports through
 * `receive`, `finish` and `fail`, the timer reports a time-out, and they all meet in `end`, where
 * the first outcome wins and later ones are dropped.
 */
#include "platform/http/HttpTransport.h"

#include "platform/http/NetworkTransport.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Text.h"

namespace spincup {
namespace {

using Error = HttpReply::Error;

bool isSuccess(int status)
{
    return status / 100 == 2;
}

} // namespace

// Callbacks always go through the scheduler, as copies: so they may end the owner, and this with it.

HttpExchange::HttpExchange(HttpRequest request, const QObject* owner, Http::DataCallback onData,
                           Http::Callback onEnd)
    : QObject(const_cast<QObject*>(owner)), request_(std::move(request)), onData_(std::move(onData)),
      onEnd_(std::move(onEnd))
{}

void HttpExchange::start()
{
    if (!Http::isWebAddress(request_.url))
        return end(Error::BAD_ADDRESS, "The address is no http or https address");
    // Started before the transport, which may report at once and so reach `end`, where the timer
    // is stopped.
    timeout_.startOnce(request_.timeout,
                       [this] { end(Error::TIMEOUT, "The server did not answer in time"); });
    HttpTransport::getInstance().start(*this);
}

void HttpExchange::receive(int status, const QByteArray& bytes)
{
    if (isOver_)
        return;
    reply_.status = status;
    // A stream is timed only up to its first successful report, and its size has no limit. The
    // body of an error status is gathered under the limit, as for a plain request.
    if (onData_ && isSuccess(status)) {
        timeout_.stop();
        if (!bytes.isEmpty())
            scheduler().post(this, [onData = onData_, bytes] { onData(bytes); });
    } else if (reply_.body.size() + bytes.size() <= request_.maxReplySize) {
        reply_.body.append(bytes);
    } else {
        end(Error::TOO_LARGE, "The reply is too large");
    }
}

void HttpExchange::finish(int status, const QByteArray& lastBytes)
{
    // If the last bytes exceed the limit, this has already ended the exchange, and the outcome
    // below is ignored.
    receive(status, lastBytes);
    if (isSuccess(status))
        end(Error::NONE, {});
    else
        end(Error::STATUS, concat("The server answered with HTTP status ", status));
}

void HttpExchange::fail(const QString& text)
{
    end(Error::CONNECTION, text);
}

void HttpExchange::end(Error error, const QString& text)
{
    if (std::exchange(isOver_, true))
        return;
    timeout_.stop();
    reply_.error = error;
    reply_.errorText = text;
    if (error != Error::NONE && error != Error::STATUS)
        reply_.body.clear();
    scheduler().post(this, [this, onEnd = std::move(onEnd_), reply = std::move(reply_)] {
        // Arranged before the callback, which may delete the owner and this exchange with it:
        // after that call no member may be touched.
        deleteLater();
        onEnd(reply);
    });
}

HttpTransport& HttpTransport::getInstance()
{
    return ProcessScope::instance<HttpTransport, NetworkTransport>();
}

} // namespace spincup
