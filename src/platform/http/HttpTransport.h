#pragma once

#include "platform/http/Http.h"
#include "platform/runtime/Timer.h"

#include <QObject>

namespace spincup {

/// One request on its way. The transport reports to it, at once or later; whatever follows the outcome is
/// ignored. It is deleted when it is over or abandoned, so a transport uses it as the owner of its work.
class HttpExchange : public QObject {
    Q_OBJECT

public:
    const HttpRequest& request() const { return request_; }

    /// A further piece of the reply's body.
    void receive(int status, const QByteArray& bytes);

    /// The reply is complete, with `lastBytes` as the rest of its body.
    void finish(int status, const QByteArray& lastBytes = {});

    /// The connection could not be made, or broke. `text` must not quote the address.
    void fail(const QString& text);

private:
    friend class Http;

    HttpExchange(HttpRequest request, const QObject* owner, Http::DataCallback onData, Http::Callback onEnd);

    void start();
    void end(HttpReply::Error error, const QString& text);

    HttpRequest request_;
    Http::DataCallback onData_;
    Http::Callback onEnd_;
    HttpReply reply_;
    Timer timeout_;
    bool isOver_ = false;
};

/// What carries requests: the network, unless another is installed with `ProcessScope::provide`.
/// Address checks, time-outs, size limits and the order of callbacks are not its business.
class HttpTransport {
public:
    static HttpTransport& getInstance();

    virtual ~HttpTransport() = default;
    virtual void start(HttpExchange& exchange) = 0;
};

} // namespace spincup
