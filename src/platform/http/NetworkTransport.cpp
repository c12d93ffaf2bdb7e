#include "platform/http/NetworkTransport.h"

#include "platform/runtime/Text.h"

#include <QMetaEnum>
#include <QNetworkReply>

#include <algorithm>

namespace spincup {
namespace {

/// A body that cannot be rewound. Given one that can, Qt silently posts it again when the connection drops
/// before the reply, although the server may have acted on it.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : rest_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return rest_.size(); }
    bool reset() override { return !hasBeenRead_; }

private:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (rest_.isEmpty())
            return -1;
        const qint64 count = std::min<qint64>(maxSize, rest_.size());
        std::copy_n(rest_.constData(), count, data);
        rest_.remove(0, count);
        hasBeenRead_ = true;
        return count;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray rest_;
    bool hasBeenRead_ = false;
};

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

/// Made of the error's name, since Qt's own text may quote the address.
QString errorTextOf(const QNetworkReply& reply)
{
    const auto names = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    return concat("The connection failed (", names.valueToKey(reply.error()), ")");
}

/// A body without a length ends where the server closes the connection, as a stream does. Qt may call that
/// a failure: a closed connection, or a request that it found it would have to send again.
bool endsByClosing(const QNetworkReply& reply)
{
    const int status = statusOf(reply);
    return status >= 200 && status < 300 && !reply.hasRawHeader("Content-Length") &&
           (reply.error() == QNetworkReply::RemoteHostClosedError ||
            reply.error() == QNetworkReply::ContentReSendError);
}

void report(QNetworkReply& reply, HttpExchange& exchange)
{
    if (reply.error() == QNetworkReply::NoError || statusOf(reply) >= 400 || endsByClosing(reply))
        exchange.finish(statusOf(reply), reply.readAll());
    else
        exchange.fail(errorTextOf(reply));
}

} // namespace

void NetworkTransport::start(HttpExchange& exchange)
{
    QNetworkReply* reply = send(exchange.request());
    QObject::connect(reply, &QNetworkReply::readyRead, &exchange,
                     [reply, &exchange] { exchange.receive(statusOf(*reply), reply->readAll()); });
    QObject::connect(reply, &QNetworkReply::finished, &exchange,
                     [reply, &exchange] { report(*reply, exchange); });
    QObject::connect(&exchange, &QObject::destroyed, reply, &QObject::deleteLater);
}

QNetworkReply* NetworkTransport::send(const HttpRequest& request)
{
    QNetworkRequest head{QUrl(request.url)};
    // Over HTTP/2, Qt 6.4 never sends the request that follows a dropped connection.
    head.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!request.body)
        return network_.get(head);
    head.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    head.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneWayBody(*request.body);
    QNetworkReply* reply = network_.post(head, body);
    body->setParent(reply);
    return reply;
}

} // namespace spincup
