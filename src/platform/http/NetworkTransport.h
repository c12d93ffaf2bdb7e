#pragma once

#include "platform/http/HttpTransport.h"

#include <QNetworkAccessManager>

namespace spincup {

/// Carries requests over the network. Certificates are verified, and no redirect leads from HTTPS to HTTP.
class NetworkTransport final : public HttpTransport {
public:
    void start(HttpExchange& exchange) override;

private:
    QNetworkReply* send(const HttpRequest& request);

    QNetworkAccessManager network_;
};

} // namespace spincup
