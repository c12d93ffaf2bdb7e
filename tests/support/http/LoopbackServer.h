#pragma once

#include <QHash>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <functional>
#include <memory>

namespace spincup {

/// A request that a `LoopbackServer` has received, and the ways to answer it: at once, later or never.
struct ServedRequest {
    QByteArray method;
    /// With the query, as it was sent.
    QByteArray path;
    /// By their names in lower case.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
    QPointer<QTcpSocket> socket;

    void reply(const QByteArray& content, int status = 200) const;

    /// Begins a reply that goes on, through `write`, until `close`.
    void beginStream() const;

    void write(const QByteArray& bytes) const;
    void close() const;
    bool isConnected() const;
};

/// Real HTTP on a free loopback port, served by the test's own event loop (see `ScopedTest::waitUntil`).
class LoopbackServer {
public:
    using Handler = std::function<void(const ServedRequest&)>;

    explicit LoopbackServer(Handler handler = {},
                            std::unique_ptr<QTcpServer> listener = std::make_unique<QTcpServer>());

    /// An address at which nothing listens.
    static QString deadUrl();

    QString url(const QString& path = "/") const;

    /// Without a handler, requests wait in `requests` for the test to answer them.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    const std::deque<ServedRequest>& requests() const { return requests_; }

private:
    void accept();
    void read(QTcpSocket* socket);

    Handler handler_;
    std::deque<ServedRequest> requests_;
    std::unique_ptr<QTcpServer> server_;
};

} // namespace spincup
