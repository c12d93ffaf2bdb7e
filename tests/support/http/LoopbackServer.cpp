/*
 * Serves HTTP on loopback from the event loop of the thread that owns it. Each accepted socket is
 * read until a whole request has gathered, which is then stored and handed to the handler, if
 * there is one. The stored copy keeps a guarded pointer to its socket, so it can be answered much
 * later, and answering after the client has gone does nothing.
 */
#include "support/http/LoopbackServer.h"

#include <optional>

namespace spincup {
namespace {

constexpr QByteArrayView END_OF_HEAD = "\r\n\r\n";

/// None until all of it has arrived.
std::optional<ServedRequest> parseRequest(const QByteArray& bytes)
{
    const qsizetype headSize = bytes.indexOf(END_OF_HEAD);
    if (headSize < 0)
        return std::nullopt;
    QByteArrayList lines = bytes.first(headSize).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    // For "GET /a?b=1 HTTP/1.1" the method is "GET" and the path "/a?b=1"; value() yields empty
    // text for a missing word.
    ServedRequest request{words.value(0), words.value(1), {}, bytes.sliced(headSize + END_OF_HEAD.size())};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        // Trimming also drops the '\r' that splitting at '\n' leaves on each line.
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    // With a length of 10 and 4 bytes of body so far, the caller gets none and waits. A missing
    // length reads as 0, so the head alone completes the request.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

QByteArray headOf(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Status\r\nConnection: close\r\n";
}

} // namespace

void ServedRequest::reply(const QByteArray& content, int status) const
{
    write(headOf(status) + "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
    close();
}

void ServedRequest::beginStream() const
{
    // No length is sent, so the client learns the end of the body from the closing of the
    // connection.
    write(headOf(200) + "\r\n");
}

void ServedRequest::write(const QByteArray& bytes) const
{
    if (isConnected())
        socket->write(bytes);
}

void ServedRequest::close() const
{
    // Qt sends what is still buffered before it disconnects, so closing right after a write cuts
    // nothing off.
    if (isConnected())
        socket->disconnectFromHost();
}

bool ServedRequest::isConnected() const
{
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

LoopbackServer::LoopbackServer(Handler handler, std::unique_ptr<QTcpServer> listener)
    : handler_(std::move(handler)), server_(std::move(listener))
{
    if (!server_->listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback: %s", qPrintable(server_->errorString()));
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
}

QString LoopbackServer::deadUrl()
{
    return "http://127.0.0.1:1/"; // a port that was just freed could be taken by a test running alongside
}

QString LoopbackServer::url(const QString& path) const
{
    return "http://127.0.0.1:" + QString::number(server_->serverPort()) + path;
}

void LoopbackServer::accept()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, server_.get(), [this, socket] { read(socket); });
        // Once the socket is deleted, the QPointer in its requests turns null, which `isConnected`
        // checks for.
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LoopbackServer::read(QTcpSocket* socket)
{
    // Peeking leaves a partial request in the socket's buffer, to be parsed again from its start
    // when more arrives.
    auto request = parseRequest(socket->peek(socket->bytesAvailable()));
    if (!request)
        return;
    socket->skip(socket->bytesAvailable());
    request->socket = socket;
    requests_.push_back(*request);
    if (handler_)
        handler_(*request);
}

} // namespace spincup
