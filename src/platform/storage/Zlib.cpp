#include "platform/storage/Zlib.h"

#include <QScopeGuard>

#include <array>

#define ZLIB_CONST
#include <zlib.h>

namespace spincup {

QByteArray zlibCompress(QByteArrayView bytes)
{
    // Stores are written on the event loop, whole, at each change. The fastest level keeps that well within a
    // frame, and reading is the same at every level.
    const auto size = static_cast<uLong>(bytes.size());
    uLongf streamSize = compressBound(size);
    QByteArray stream(static_cast<qsizetype>(streamSize), Qt::Uninitialized);
    const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &streamSize, source, size, Z_BEST_SPEED) != Z_OK)
        throw std::bad_alloc();
    stream.truncate(static_cast<qsizetype>(streamSize));
    return stream;
}

std::optional<QByteArray> zlibDecompress(QByteArrayView stream, qsizetype maxSize)
{
    z_stream inflater{.next_in = reinterpret_cast<const Bytef*>(stream.data()),
                      .avail_in = static_cast<uInt>(stream.size())};
    int state = inflateInit(&inflater);
    const auto cleanUp = qScopeGuard([&] { inflateEnd(&inflater); });

    QByteArray bytes;
    std::array<char, 1 << 15> piece;
    while (state == Z_OK && bytes.size() <= maxSize) {
        inflater.next_out = reinterpret_cast<Bytef*>(piece.data());
        inflater.avail_out = piece.size();
        state = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(piece.data(), std::ssize(piece) - inflater.avail_out);
    }
    return state == Z_STREAM_END && bytes.size() <= maxSize ? std::optional(bytes) : std::nullopt;
}

} // namespace spincup
