#pragma once

#include "platform/amf/Encoding.h"

#include <optional>

namespace spincup::amf {

inline constexpr auto CONTENT_TYPE = "application/x-amf";

/// What a call that has failed is answered with.
struct Status {
    QString code;
    QString description;
    QString details;
};

/// One call, or one answer, in a packet.
struct Message {
    /// Of a call "destination.operation"; of an answer the call's `response` and "/onResult" or "/onStatus".
    QString target;
    /// Of a call "/" and its number; empty in an answer.
    QString response;
    /// Of a call the `Array` of its arguments.
    Value body;

    static Message call(const QString& target, int number, std::vector<Value> arguments);

    /// The two ways to answer this call.
    Message answerWithResult(Value result) const;
    Message answerWithStatus(const Status& status) const;

    bool isResultOf(const Message& call) const;

    /// The status that this message answers `call` with; none if it is no such answer.
    std::optional<Status> statusOf(const Message& call) const;

    bool operator==(const Message&) const = default;
};

/// A remoting packet of version 3, without headers.
QByteArray encodePacket(const std::vector<Message>& messages);

/// The messages of a packet of version 0 or 3; its headers are skipped. Throws `FormatError`, also when the
/// messages would take more than about `maxExpandedSize` bytes of memory.
std::vector<Message> decodePacket(QByteArrayView bytes, qsizetype maxExpandedSize = MAX_EXPANDED_SIZE);

/// A frame of a push stream that carries nothing: it confirms the subscription, and keeps the line alive.
QByteArray encodeEmptyFrame();

/// A frame of a push stream that carries one message's `body`.
QByteArray encodeFrame(const Value& body);

/// Takes a push stream in whatever pieces it arrives, and gives its messages' bodies.
class FrameReader {
public:
    static constexpr qsizetype MAX_FRAME_SIZE = 1 << 20;

    void append(QByteArrayView bytes);

    /// The next body, or none until more has arrived. Throws `FormatError`.
    std::optional<Value> next();

private:
    QByteArray buffer_;
    qsizetype consumed_ = 0;
};

} // namespace spincup::amf
