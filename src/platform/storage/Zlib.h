#pragma once

#include <QByteArray>

#include <optional>

namespace spincup {

/// `bytes` as one plain zlib stream (RFC 1950).
QByteArray zlibCompress(QByteArrayView bytes);

/// None when `stream` is damaged or incomplete, or holds more than `maxSize` bytes.
std::optional<QByteArray> zlibDecompress(QByteArrayView stream, qsizetype maxSize = 64 << 20);

} // namespace spincup
