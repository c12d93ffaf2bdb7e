#pragma once

#include "practice/Backend.h"
#include "practice/web/LoopbackServer.h"
#include "practice/web/PushHub.h"

#include <future>

namespace spincup::practice {

/// Serves a back end over HTTP on the loopback interface, on threads of its own, for as long as it lives.
class HttpFront {
public:
    /// Port 0 means any that is free. Throws `std::runtime_error` when it cannot listen.
    explicit HttpFront(Backend& backend, int port = 0);
    ~HttpFront();

    const QString& origin() const { return origin_; }
    std::map<QString, QString> settings() const { return Backend::clientSettings(origin_); }

    /// Sends a text to every client that listens to the push stream.
    void push(const QString& text) { pushHub_.broadcast(text); }

private:
    LoopbackServer::Reply forward(const std::string& method, const std::string& target,
                                  const std::string& body);
    LoopbackServer::Stream stream(const std::string& body);

    Backend& backend_;
    PushHub pushHub_;
    QString origin_;
    std::unique_ptr<LoopbackServer> server_;
    std::future<bool> listening_;
};

} // namespace spincup::practice
