#include "practice/web/loopback/Framing.h"

#include "practice/web/loopback/Connections.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ranges>
#include <vector>

namespace spincup::practice {
namespace {

constexpr auto CONTENT_LENGTH = "Content-Length";
constexpr auto TRANSFER_ENCODING = "Transfer-Encoding";
constexpr auto EXPECT = "Expect";
constexpr auto CONTENT_ENCODING = "Content-Encoding";
/// The most that a request's head may take, and how many fields it may have.
constexpr std::size_t MAX_HEAD_SIZE = 64 << 10;
constexpr std::size_t MAX_HEADER_FIELDS = 100;
/// The most that a line of the head may take, its CR LF included, which is what the library holds.
constexpr std::size_t MAX_LINE_SIZE = 8 << 10;
/// The most that a connection may send besides its body and its head: the framing of its chunks.
constexpr std::size_t FRAMING_ALLOWANCE = 64 << 10;
/// How long a connection may take to send its request's head, and then its body, each as a whole.
constexpr std::chrono::seconds HEAD_TIME{10};
constexpr std::chrono::seconds BODY_TIME{20};
constexpr std::size_t RECEIVE_SIZE = 16 << 10;

namespace Status {
constexpr int BAD_REQUEST = 400;
constexpr int METHOD_NOT_ALLOWED = 405;
constexpr int CONTENT_TOO_LARGE = 413;
constexpr int URI_TOO_LONG = 414;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
constexpr int HEADER_FIELDS_TOO_LARGE = 431;
constexpr int UNAVAILABLE = 503;

const char* reasonOf(int status)
{
    switch (status) {
    case METHOD_NOT_ALLOWED: return "Method Not Allowed";
    case CONTENT_TOO_LARGE: return "Payload Too Large";
    case URI_TOO_LONG: return "URI Too Long";
    case UNSUPPORTED_MEDIA_TYPE: return "Unsupported Media Type";
    case HEADER_FIELDS_TOO_LARGE: return "Request Header Fields Too Large";
    case UNAVAILABLE: return "Service Unavailable";
    default: return "Bad Request";
    }
}
} // namespace Status

/// The bytes of a connection as they arrive, with those that have come already first, up to a deadline and a
/// number of bytes in all.
class Incoming {
public:
    Incoming(int socket, const AwaitBytes& awaitBytes, std::string arrived, std::size_t budget,
             Clock::time_point deadline)
        : socket_(socket), awaitBytes_(awaitBytes), buffer_(std::move(arrived)), budget_(budget),
          deadline_(deadline)
    {}

    /// Up to `count` bytes, waiting for some; none when the connection ends, the time or the budget runs out.
    std::string_view take(std::size_t count)
    {
        if (offset_ == buffer_.size() && !receive())
            return {};
        const std::string_view taken = std::string_view(buffer_).substr(offset_, count);
        offset_ += taken.size();
        return taken;
    }

    std::optional<char> next()
    {
        const std::string_view byte = take(1);
        return byte.empty() ? std::nullopt : std::optional(byte.front());
    }

    /// Whether the next two bytes are CR LF. Any other byte fails at once.
    bool takeLineEnd() { return next() == '\r' && next() == '\n'; }

private:
    bool receive()
    {
        if (budget_ == 0 || !awaitBytes_(deadline_))
            return false;
        buffer_.resize(std::min(RECEIVE_SIZE, budget_));
        const ssize_t received = ::recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
        buffer_.resize(static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        offset_ = 0;
        budget_ -= buffer_.size();
        return received > 0;
    }

    int socket_;
    const AwaitBytes& awaitBytes_;
    std::string buffer_;
    std::size_t offset_ = 0;
    std::size_t budget_;
    Clock::time_point deadline_;
};

/// What has arrived of a request: its head, and perhaps the start of its body.
struct Head {
    std::string bytes;
    /// 0 while the head is incomplete.
    std::size_t size = 0;
    /// It has a byte that no head may have where it stands.
    bool isMalformed = false;
};

/// Whether the byte at `index` may stand there: a line feed follows a carriage return, which nothing else
/// follows, and there is no NUL.
bool mayStand(std::string_view bytes, std::size_t index)
{
    const bool afterReturn = index > 0 && bytes[index - 1] == '\r';
    return bytes[index] != '\0' && (bytes[index] == '\n') == afterReturn;
}

/// Reads up to the end of the head, reading no more than `MAX_HEAD_SIZE` in all, and stops at the first byte
/// that may not stand where it does.
Head readHead(int socket, Clock::time_point deadline, const AwaitBytes& awaitBytes)
{
    Head head;
    std::array<char, RECEIVE_SIZE> buffer{};
    std::size_t judged = 0;
    while (head.size == 0 && !head.isMalformed && head.bytes.size() < MAX_HEAD_SIZE && awaitBytes(deadline)) {
        const ssize_t received = ::recv(
            socket, buffer.data(), std::min(buffer.size(), MAX_HEAD_SIZE - head.bytes.size()), MSG_DONTWAIT);
        if (received <= 0)
            break;
        head.bytes.append(buffer.data(), static_cast<std::size_t>(received));
        for (; judged < head.bytes.size() && head.size == 0; ++judged) {
            head.isMalformed = !mayStand(head.bytes, judged);
            if (head.isMalformed)
                break;
            if (std::string_view(head.bytes).substr(0, judged + 1).ends_with("\r\n\r\n"))
                head.size = judged + 1;
        }
    }
    return head;
}

bool isSameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool isToken(std::string_view name)
{
    constexpr std::string_view marks = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::ranges::all_of(name, [&](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               marks.find(c) != std::string_view::npos;
    });
}

/// Visible characters, and spaces and tabs where `withSpaces`. Bytes beyond ASCII pass too.
bool isPrintable(std::string_view text, bool withSpaces)
{
    return std::ranges::all_of(text, [&](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte > ' ' && byte != 0x7F) || (withSpaces && (byte == ' ' || byte == '\t'));
    });
}

std::string_view trimmed(std::string_view value)
{
    const std::size_t first = value.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : value.substr(first, value.find_last_not_of(" \t") + 1 - first);
}

/// The head's lines, the request line first, without their CR LF and without the empty line that ends it.
std::vector<std::string_view> linesOf(std::string_view head)
{
    std::vector<std::string_view> lines;
    for (std::size_t end = head.find("\r\n"); end != 0 && end != std::string_view::npos;
         end = head.find("\r\n")) {
        lines.push_back(head.substr(0, end));
        head.remove_prefix(end + 2);
    }
    return lines;
}

/// How the body is framed, from the values of its framing fields.
struct Framing {
    std::vector<std::string_view> lengths;
    std::vector<std::string_view> codings;
    std::size_t length = 0;
    /// The client waits for a word before it sends its body.
    bool expectsContinue = false;
    /// The body is compressed, or otherwise coded, which no client of ours does.
    bool isCoded = false;

    bool isChunked() const { return !codings.empty(); }
    bool hasBody() const { return isChunked() || length > 0; }
};

/// The refusal of a request with these values of its framing fields. Sets the length.
std::optional<int> framingRefusal(Framing& framing, std::size_t maxBodySize)
{
    // Either framing may be taken for the other on the way, which lets one request pass as two, so a request
    // with both is refused; and without chunked framing the end of an encoded body cannot be found.
    const auto& lengths = framing.lengths;
    const auto& codings = framing.codings;
    if ((!codings.empty() && !lengths.empty()) || codings.size() > 1 || lengths.size() > 1 ||
        (codings.size() == 1 && !isSameName(codings.front(), "chunked")))
        return Status::BAD_REQUEST;
    if (lengths.empty())
        return std::nullopt;
    const std::string_view length = lengths.front();
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), framing.length);
    if (error == std::errc::result_out_of_range)
        return Status::CONTENT_TOO_LARGE;
    if (error != std::errc() || end != length.data() + length.size() || length.empty())
        return Status::BAD_REQUEST;
    if (framing.length > maxBodySize)
        return Status::CONTENT_TOO_LARGE;
    return std::nullopt;
}

/// The refusal of a request line: a method that we serve, a target and a version, one space between each. One
/// that is too long is refused as such, whatever it holds.
std::optional<int> requestLineRefusal(std::string_view line)
{
    if (line.size() + 2 > MAX_LINE_SIZE)
        return Status::URI_TOO_LONG;
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    if (second == std::string_view::npos || line.find(' ', second + 1) != std::string_view::npos)
        return Status::BAD_REQUEST;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    if (!isToken(method))
        return Status::BAD_REQUEST;
    if (method != "GET" && method != "POST")
        return Status::METHOD_NOT_ALLOWED;
    if (target.empty() || !isPrintable(target, false) || (version != "HTTP/1.1" && version != "HTTP/1.0"))
        return Status::BAD_REQUEST;
    return std::nullopt;
}

/// The refusal of a request, found from the lines of its head as they came, before any of its body is read.
/// The library decodes the values of fields, so it is not asked.
std::optional<int> refusalOf(const std::vector<std::string_view>& lines, Framing& framing,
                             std::size_t maxBodySize)
{
    if (lines.empty())
        return Status::BAD_REQUEST;
    if (lines.size() - 1 > MAX_HEADER_FIELDS)
        return Status::HEADER_FIELDS_TOO_LARGE;
    if (const std::optional<int> refusal = requestLineRefusal(lines.front()))
        return refusal;
    for (const std::string_view line : lines | std::views::drop(1)) {
        if (line.size() + 2 > MAX_LINE_SIZE)
            return Status::HEADER_FIELDS_TOO_LARGE;
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        if (colon == std::string_view::npos || !isToken(name) || !isPrintable(line.substr(colon + 1), true))
            return Status::BAD_REQUEST;
        if (isSameName(name, CONTENT_LENGTH))
            framing.lengths.push_back(trimmed(line.substr(colon + 1)));
        else if (isSameName(name, TRANSFER_ENCODING))
            framing.codings.push_back(trimmed(line.substr(colon + 1)));
        else if (isSameName(name, EXPECT))
            framing.expectsContinue = isSameName(trimmed(line.substr(colon + 1)), "100-continue");
        else if (isSameName(name, CONTENT_ENCODING))
            framing.isCoded = framing.isCoded || !isSameName(trimmed(line.substr(colon + 1)), "identity");
    }
    if (const std::optional<int> refusal = framingRefusal(framing, maxBodySize))
        return refusal;
    return framing.isCoded ? std::optional(Status::UNSUPPORTED_MEDIA_TYPE) : std::nullopt;
}

/// A line of the chunks' framing without its CR LF, which must end it; none when it does not, when the
/// allowance is spent, or when the connection ends first.
std::optional<std::string> framingLine(Incoming& incoming, std::size_t& allowance)
{
    std::string line;
    for (std::optional<char> next = incoming.next(); next && allowance > 0; next = incoming.next()) {
        --allowance;
        if (*next == '\r')
            return incoming.next() == '\n' ? std::optional(line) : std::nullopt;
        if (*next == '\n' || *next == '\0')
            return std::nullopt;
        line += *next;
    }
    return std::nullopt;
}

/// A chunk's size, from its size line: hexadecimal digits, then perhaps extensions, which are ignored.
std::optional<std::size_t> chunkSize(std::string_view line)
{
    const std::size_t digits = std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size());
    const std::string_view extensions = trimmed(line.substr(digits));
    if (digits == 0 || !isPrintable(line.substr(digits), true) ||
        (!extensions.empty() && !extensions.starts_with(';')))
        return std::nullopt;
    std::size_t size = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + digits, size, 16);
    return error == std::errc::result_out_of_range ? SIZE_MAX : size;
}

/// A body as it comes, which waits, before it grows large, until the server may hold it.
class Body {
public:
    Body(const AwaitLargeBody& awaitLargeBody, Clock::time_point deadline)
        : awaitLargeBody_(awaitLargeBody), deadline_(deadline)
    {}

    /// False when the server may not hold it in time.
    bool append(std::string_view bytes)
    {
        if (!isLarge_ && bytes_.size() + bytes.size() > LARGE_BODY_SIZE) {
            isLarge_ = true;
            if (!awaitLargeBody_(deadline_))
                return false;
        }
        bytes_ += bytes;
        return true;
    }

    std::size_t size() const { return bytes_.size(); }
    std::string take() { return std::move(bytes_); }

private:
    const AwaitLargeBody& awaitLargeBody_;
    Clock::time_point deadline_;
    std::string bytes_;
    bool isLarge_ = false;
};

/// Appends a chunked body to `body`, and gives the refusal of one that is framed wrongly or too large.
std::optional<int> readChunks(Incoming& incoming, Body& body, std::size_t maxBodySize)
{
    std::size_t allowance = FRAMING_ALLOWANCE;
    for (;;) {
        const std::optional<std::string> line = framingLine(incoming, allowance);
        const std::optional<std::size_t> declared = line ? chunkSize(*line) : std::nullopt;
        if (!declared)
            return Status::BAD_REQUEST;
        // The last chunk has no trailer fields after it.
        if (*declared == 0)
            return incoming.takeLineEnd() ? std::nullopt : std::optional(Status::BAD_REQUEST);
        // What a chunk declares is not taken on trust: it is refused once its bytes pass the limit.
        for (std::size_t left = *declared; left > 0;) {
            const std::string_view bytes = incoming.take(std::min(left, maxBodySize - body.size() + 1));
            if (bytes.empty())
                return Status::BAD_REQUEST;
            if (bytes.size() > maxBodySize - body.size())
                return Status::CONTENT_TOO_LARGE;
            if (!body.append(bytes))
                return Status::UNAVAILABLE;
            left -= bytes.size();
        }
        if (!incoming.takeLineEnd())
            return Status::BAD_REQUEST;
    }
}

/// Appends a body of that length to `body`, and gives the refusal of one that does not come in time.
std::optional<int> readLength(Incoming& incoming, Body& body, std::size_t length)
{
    while (body.size() < length) {
        const std::string_view bytes = incoming.take(length - body.size());
        if (bytes.empty())
            return Status::BAD_REQUEST;
        if (!body.append(bytes))
            return Status::UNAVAILABLE;
    }
    return std::nullopt;
}

/// The head that the library is given with the whole body: the request line and the body's length, which
/// stands in for chunked framing. Every other field would only ask the library for what the protocol never
/// uses, such as ranges of an answer, a compressed answer, or a form's fields, so none is passed on.
std::string libraryHead(std::string_view requestLine, std::size_t length)
{
    const std::string head = std::string(requestLine) + "\r\n";
    return length == 0 ? head + "\r\n" : head + CONTENT_LENGTH + ": " + std::to_string(length) + "\r\n\r\n";
}

/// Sends a few bytes of the server's own, if the connection takes them within a wait.
void sendShort(int socket, std::string_view bytes)
{
    if (waitFor(socket, POLLOUT, Clock::now() + WAIT_TIME))
        ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

} // namespace

std::string_view Arrival::target() const
{
    const std::string_view line = std::string_view(head).substr(0, head.find("\r\n"));
    const std::size_t start = std::min(line.find(' '), line.size());
    return line.substr(start + 1, line.find(' ', start + 1) - start - 1);
}

Arrival readRequest(int socket, std::size_t maxBodySize, const AwaitBytes& awaitBytes,
                    const AwaitLargeBody& awaitLargeBody)
{
    Head head = readHead(socket, Clock::now() + HEAD_TIME, awaitBytes);
    if (head.isMalformed)
        return {.refusal = Status::BAD_REQUEST};
    if (head.size == 0)
        return {.refusal = head.bytes.size() == MAX_HEAD_SIZE ? Status::HEADER_FIELDS_TOO_LARGE : 0};
    const std::vector<std::string_view> lines = linesOf(std::string_view(head.bytes).substr(0, head.size));
    Framing framing;
    if (const std::optional<int> refusal = refusalOf(lines, framing, maxBodySize))
        return {.refusal = *refusal};
    if (framing.expectsContinue && framing.hasBody())
        sendShort(socket, "HTTP/1.1 100 Continue\r\n\r\n"); // the client waits for it to send its body
    const Clock::time_point deadline = Clock::now() + BODY_TIME;
    Incoming incoming(socket, awaitBytes, head.bytes.substr(head.size), maxBodySize + FRAMING_ALLOWANCE,
                      deadline);
    Body body(awaitLargeBody, deadline);
    // A body that does not come in time gets 400, and one that the server cannot take in time 503.
    if (const std::optional<int> refusal = framing.isChunked() ? readChunks(incoming, body, maxBodySize)
                                                               : readLength(incoming, body, framing.length))
        return {.refusal = *refusal, .bodySize = body.size()};
    const std::size_t bodySize = body.size();
    return {libraryHead(lines.front(), bodySize), body.take(), 0, bodySize};
}

void refuse(int socket, int status)
{
    sendShort(socket, "HTTP/1.1 " + std::to_string(status) + " " + Status::reasonOf(status) +
                          "\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
}

} // namespace spincup::practice
