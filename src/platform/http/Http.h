#pragma once

#include "platform/runtime/Scheduler.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace spincup {

/// A GET, or with a body a POST, which is never sent twice.
struct HttpRequest {
    /// Only http and https addresses are served.
    QString url;
    std::optional<QByteArray> body;
    QByteArray contentType = "text/plain; charset=utf-8";
    /// For the whole reply; of a stream, for its first bytes.
    Milliseconds timeout = 30s;
    qsizetype maxReplySize = 32 << 20;
};

/// The one outcome of a request.
struct HttpReply {
    enum class Error { NONE, BAD_ADDRESS, CONNECTION, TIMEOUT, STATUS, TOO_LARGE };

    Error error = Error::NONE;
    /// Never quotes the address, which may hold a token.
    QString errorText;
    /// 0 when no answer came. Any but 2xx is the error `STATUS`, which keeps the body.
    int status = 0;
    QByteArray body;

    bool ok() const { return error == Error::NONE; }
    QString text() const { return QString::fromUtf8(body); }
};

/// The HTTP client. Each request has exactly one outcome, on a later turn of the loop.
/// The end of its `owner` abandons it, so a request that may have to be cancelled gets a `QObject` of its
/// own.
class Http {
public:
    using Callback = std::function<void(const HttpReply&)>;
    using DataCallback = std::function<void(const QByteArray&)>;

    Http() = delete;

    static void get(const QString& url, const QObject* owner, Callback callback);
    static void post(const QString& url, const QString& text, const QObject* owner, Callback callback);
    static void send(HttpRequest request, const QObject* owner, Callback callback);

    /// A POST whose reply nobody waits for.
    static void post(const QString& url, const QString& text);

    /// Hands a successful reply's body to `onData` as it arrives, however long it goes on.
    static void stream(HttpRequest request, const QObject* owner, DataCallback onData, Callback onEnd);

    /// The owner for a request that is to go on for as long as the `ProcessScope` does.
    static const QObject* processOwner();

    static bool isWebAddress(const QString& url);
};

} // namespace spincup
