#pragma once

#include <QString>

namespace spincup {

struct HttpReply;

/// Why a call or a subscription has failed. None of its texts quotes an address or a request.
struct Fault {
    static constexpr auto BAD_ADDRESS = "BadAddress";
    static constexpr auto CONNECTION_FAILED = "ConnectionFailed";
    static constexpr auto TIMEOUT = "Timeout";
    static constexpr auto HTTP_ERROR = "HttpError";
    static constexpr auto BAD_REPLY = "BadReply";
    static constexpr auto STREAM_CLOSED = "StreamClosed";

    /// One of the above, or the server's own.
    QString code;
    QString text;
    QString description;

    static Fault ofFailedRequest(const HttpReply& reply);
    static Fault ofBadReply(const QString& description);

    QString toString() const;
};

} // namespace spincup
