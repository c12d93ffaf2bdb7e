/*
 * Turns a movie into the bytes of a file and back. The `fieldsOf` overloads list each record's
 * fields once, and `Writer` and `Reader` both walk those lists recursively, so the two directions
 * share one layout. Lists, the optional rectangle and the symbol map have a pair of overloads
 * instead, which must be kept in step by hand. Decoding checks the signature and the checksum
 * before it parses, and `checkMovie` has the last word.
 */
#include "platform/clips/format/MovieFile.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <tuple>

// A file is the signature, the CRC-32 of the body, and the body: the fields below, as QDataStream writes
// them.

namespace spincup {
namespace {

constexpr QByteArrayView SIGNATURE = "RKM\x01";
constexpr qsizetype HEADER_SIZE = SIGNATURE.size() + sizeof(quint32);
// The same for both directions, because Qt may encode its own types differently from one stream
// version to another.
constexpr auto STREAM_VERSION = QDataStream::Qt_6_4;

// Matches a record whether const or not, so that one list gives the writer const references and
// the reader references to assign through. The order within a list is the order in the file:
// moving, adding or removing a field changes the format.
template <typename T, typename Record>
concept Either = std::same_as<std::remove_const_t<T>, Record>;

// clang-format off
auto fieldsOf(Either<Pose> auto& r) { return std::tie(r.x, r.y, r.scaleX, r.scaleY, r.rotation, r.alpha); }
auto fieldsOf(Either<Keyframe> auto& r) { return std::tie(r.frame, r.pose, r.easing); }
auto fieldsOf(Either<Placement> auto& r) { return std::tie(r.name, r.symbol, r.keys, r.firstFrame, r.lastFrame, r.visible); }
auto fieldsOf(Either<FrameLabel> auto& r) { return std::tie(r.name, r.frame); }
auto fieldsOf(Either<FrameScript> auto& r) { return std::tie(r.frame, r.action, r.event, r.levelsUp, r.targetFrame); }
auto fieldsOf(Either<ClipSymbol> auto& r) { return std::tie(r.className, r.frameCount, r.labels, r.placements, r.scripts, r.mask, r.solid, r.decorative); }
auto fieldsOf(Either<PictureSymbol> auto& r) { return std::tie(r.bounds, r.encoded); }
auto fieldsOf(Either<TextSymbol> auto& r) { return std::tie(r.box, r.text, r.font, r.bold, r.size, r.align, r.color, r.outlineColor, r.outlineWidth); }
auto fieldsOf(Either<SoundSymbol> auto& r) { return std::tie(r.encoded); }
auto fieldsOf(Either<MovieData> auto& r) { return std::tie(r.size, r.root, r.symbols); }
// clang-format on

class Writer {
public:
    explicit Writer(QByteArray& bytes) : stream_(&bytes, QIODevice::WriteOnly)
    {
        stream_.setVersion(STREAM_VERSION);
    }

    template <typename T>
    void write(const T& value)
    {
        if constexpr (requires { fieldsOf(value); })
            std::apply([&](const auto&... fields) { (write(fields), ...); }, fieldsOf(value));
        else
            stream_ << value;
    }

    template <typename T>
    void write(const std::vector<T>& items)
    {
        // The count has a fixed width whatever `std::size_t` is: a list of three begins with the
        // bytes 00 00 00 03.
        write(static_cast<quint32>(items.size()));
        for (const T& item : items)
            write(item);
    }

    // An absent rectangle is still written, as an empty one, so the reader must consume both parts
    // either way.
    void write(const std::optional<QRectF>& rect) { stream_ << rect.has_value() << rect.value_or(QRectF()); }

    void write(const std::map<QString, Symbol>& symbols)
    {
        write(static_cast<quint32>(symbols.size()));
        for (const auto& [name, symbol] : symbols) {
            // The kind is the position within the variant, so reordering the alternatives of
            // `Symbol` would change what existing files mean.
            stream_ << name << static_cast<quint8>(symbol.index());
            std::visit([this](const auto& kind) { write(kind); }, symbol);
        }
    }

private:
    QDataStream stream_;
};

/// Every item takes bytes, so a false count runs into the end of the file before it takes much memory.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : stream_(bytes) { stream_.setVersion(STREAM_VERSION); }

    template <typename T>
    T next()
    {
        // The overloads for lists, maps and the optional rectangle rely on this empty start: they
        // add to the value and never clear it.
        T value{};
        read(value);
        return value;
    }

private:
    template <typename T>
    void read(T& value)
    {
        if constexpr (requires { fieldsOf(value); })
            std::apply([&](auto&... fields) { (read(fields), ...); }, fieldsOf(value));
        else if ((stream_ >> value).status() != QDataStream::Ok)
            throw DamagedMovie("the movie ends too soon");
    }

    template <typename T>
    void read(std::vector<T>& items)
    {
        for (auto count = next<quint32>(); count > 0; --count)
            items.push_back(next<T>());
    }

    void read(std::optional<QRectF>& rect)
    {
        const auto present = next<bool>();
        if (const auto value = next<QRectF>(); present)
            rect = value;
    }

    void read(std::map<QString, Symbol>& symbols)
    {
        for (auto count = next<quint32>(); count > 0; --count) {
            // A statement of its own, because an assignment evaluates its right side first: in one
            // expression the kind would be read before the name.
            const auto name = next<QString>();
            symbols[name] = nextSymbol(next<quint8>());
        }
    }

    // Turns a number known only at run time into a type. For kind 2, the instances for 0 and 1
    // pass it on and the one for 2 reads the symbol; the instance past the last alternative
    // refuses whatever is larger.
    template <std::size_t Index = 0>
    Symbol nextSymbol(std::size_t kind)
    {
        if constexpr (Index == std::variant_size_v<Symbol>)
            throw DamagedMovie("the movie has a symbol of an unknown kind");
        else
            return kind == Index ? next<std::variant_alternative_t<Index, Symbol>>()
                                 : nextSymbol<Index + 1>(kind);
    }

    QDataStream stream_;
};

QByteArray headerFor(QByteArrayView body)
{
    const auto checksum =
        qToBigEndian<quint32>(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
    return SIGNATURE.toByteArray().append(reinterpret_cast<const char*>(&checksum), sizeof checksum);
}

} // namespace

QByteArray encodeMovie(const MovieData& movie)
{
    QByteArray body;
    Writer(body).write(movie);
    return headerFor(body) + body;
}

MovieData decodeMovie(const QByteArray& bytes)
{
    if (!bytes.startsWith(SIGNATURE) || bytes.size() < HEADER_SIZE)
        throw DamagedMovie("the file is no movie");
    // This borrows the bytes without a copy, so it must not outlive `bytes`.
    const auto body = QByteArray::fromRawData(bytes.constData() + HEADER_SIZE, bytes.size() - HEADER_SIZE);
    if (!bytes.startsWith(headerFor(body)))
        throw DamagedMovie("the movie's checksum is wrong");
    auto movie = Reader(body).next<MovieData>();
    checkMovie(movie);
    return movie;
}

} // namespace spincup
