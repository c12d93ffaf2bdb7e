/*
 * Writes and reads remoting packets and the length-prefixed frames of a push stream. A call's
 * response string is the key to its answer: the answer's target is that string with a suffix,
 * which isResultOf and statusOf compare. Packets use AMF 0 on the outside and switch to AMF 3 for
 * each value. FrameReader collects stream bytes until a whole frame is there and then decodes it.
 */
#include "platform/amf/Packet.h"

#include "platform/amf/wire/Amf0.h"
#include "platform/runtime/Text.h"

namespace spincup::amf {
namespace {

constexpr quint16 VERSION = 3;
constexpr auto ON_RESULT = "/onResult";
constexpr auto ON_STATUS = "/onStatus";
constexpr qsizetype LENGTH_SIZE = sizeof(quint32);

/// Appends `content` behind its size.
template <typename Size>
void appendSized(QByteArray& bytes, const QByteArray& content)
{
    // Checked before the cast, which would wrap silently: 70000 bytes behind a 16-bit size would
    // be announced as 4464.
    if (!std::in_range<Size>(content.size()))
        throw FormatError("The value is too large");
    appendNumber(bytes, static_cast<Size>(content.size()));
    bytes.append(content);
}

QByteArray encodeBody(const Message& message)
{
    QByteArray bytes;
    // Only a call, which has a response, spreads its array into arguments. An answer whose body is
    // an array is written as one value.
    const Array* arguments = message.response.isEmpty() ? nullptr : message.body.getIf<Array>();
    if (arguments) {
        bytes.append(static_cast<char>(Amf0Marker::STRICT_ARRAY));
        appendNumber(bytes, static_cast<quint32>(arguments->items.size()));
    }
    Amf3Writer writer(bytes);
    // Two arguments give the array marker, the count 2, and then twice an AMF 3 marker with its
    // value.
    for (const Value& value : arguments ? arguments->items : std::vector{message.body}) {
        bytes.append(static_cast<char>(Amf0Marker::AMF3));
        writer.write(value);
    }
    return bytes;
}

// Lengths are skipped when reading: a peer may write 0 or -1 for "unknown".

void skipHeader(Input& input)
{
    Amf0Reader reader(input);
    reader.readString();
    input.take(1 + LENGTH_SIZE); // "must understand", and the length
    reader.read();
}

Message readMessage(Input& input)
{
    Amf0Reader reader(input);
    // A braced list is evaluated from left to right, so the target is read before the response, as
    // they lie in the bytes.
    Message message{.target = reader.readString(), .response = reader.readString()};
    input.take(LENGTH_SIZE);
    message.body = reader.read();
    if (message.response == "null") // how many peers say that they expect no answer
        message.response.clear();
    return message;
}

// A body that is no object, a missing member and a null member all give a null string, so an
// incomplete status can still be read.
QString memberText(const Value& value, const QString& name)
{
    const Object* object = value.getIf<Object>();
    const Value* member = object ? object->find(name) : nullptr;
    return member && !member->isNull() ? member->toString() : QString();
}

} // namespace

Message Message::call(const QString& target, int number, std::vector<Value> arguments)
{
    // Number 7 makes the response "/7", and the result comes back to "/7/onResult".
    return {target, concat("/", number), Array{std::move(arguments)}};
}

Message Message::answerWithResult(Value result) const
{
    return {response + ON_RESULT, {}, std::move(result)};
}

Message Message::answerWithStatus(const Status& status) const
{
    const Members members{{"level", "error"},
                          {"code", status.code},
                          {"description", status.description},
                          {"details", status.details}};
    return {response + ON_STATUS, {}, Object{{}, members}};
}

bool Message::isResultOf(const Message& call) const
{
    return target == call.response + ON_RESULT;
}

std::optional<Status> Message::statusOf(const Message& call) const
{
    if (target != call.response + ON_STATUS)
        return std::nullopt;
    return Status{memberText(body, "code"), memberText(body, "description"), memberText(body, "details")};
}

QByteArray encodePacket(const std::vector<Message>& messages)
{
    QByteArray bytes;
    appendNumber(bytes, VERSION);
    appendNumber<quint16>(bytes, 0);
    appendNumber(bytes, static_cast<quint16>(messages.size()));
    for (const Message& message : messages) {
        appendSized<quint16>(bytes, message.target.toUtf8());
        appendSized<quint16>(bytes, message.response.toUtf8());
        appendSized<quint32>(bytes, encodeBody(message));
    }
    return bytes;
}

std::vector<Message> decodePacket(QByteArrayView bytes, qsizetype maxExpandedSize)
{
    // One Input serves the whole packet, so the limit covers all its messages together.
    Input input(bytes, maxExpandedSize);
    if (const auto version = input.takeNumber<quint16>(); version != 0 && version != VERSION)
        throw FormatError("The data is no AMF packet");
    for (auto headers = input.takeNumber<quint16>(); headers > 0; --headers)
        skipHeader(input);
    std::vector<Message> messages;
    // The count is read once, and no space is reserved for it, since a short packet may announce
    // 65535 messages.
    for (const auto count = input.takeNumber<quint16>(); messages.size() < count;)
        messages.push_back(readMessage(input));
    return messages;
}

QByteArray encodeEmptyFrame()
{
    // A length of 0 with no content behind it.
    return QByteArray(LENGTH_SIZE, '\0');
}

QByteArray encodeFrame(const Value& body)
{
    QByteArray bytes;
    appendSized<quint32>(bytes, encode(body));
    return bytes;
}

void FrameReader::append(QByteArrayView bytes)
{
    // Drops what next() has used and resets the position in the same step. With 20 of 30 bytes
    // consumed, the remaining 10 move to the front before the new ones follow.
    buffer_.remove(0, std::exchange(consumed_, 0)).append(bytes);
}

std::optional<Value> FrameReader::next()
{
    while (buffer_.size() - consumed_ >= LENGTH_SIZE) {
        Input input(QByteArrayView(buffer_).sliced(consumed_));
        const qsizetype size = input.takeNumber<quint32>();
        // Refused on the length alone, before waiting for the content. Nothing is consumed, so
        // later calls throw again.
        if (size > MAX_FRAME_SIZE)
            throw FormatError("The frame is too large");
        // The length stays unconsumed too, and is read again once more bytes have come.
        if (buffer_.size() - consumed_ < LENGTH_SIZE + size)
            break;
        // Moved on before decoding, so a body that throws is not met again by the next call.
        consumed_ += LENGTH_SIZE + size;
        // An empty frame carries no body, so the loop goes on to the one behind it.
        if (size > 0)
            return decode(input.take(size));
    }
    return std::nullopt;
}

} // namespace spincup::amf
