#pragma once

#include "platform/amf/Value.h"

#include <stdexcept>

namespace spincup::amf {

/// Bytes that are truncated, malformed or beyond the limits. `what()` says which, and quotes no value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How deeply decoded values may nest, references included.
inline constexpr int MAX_DEPTH = 64;

/// About how many bytes of memory one input may stand for, with every reference counted as a copy, unless
/// its reader sets a limit of its own.
inline constexpr qsizetype MAX_EXPANDED_SIZE = 64 << 20;

/// The AMF 3 bytes of `value`. Like all of this folder, usable on any thread and without a `ProcessScope`.
QByteArray encode(const Value& value);

/// The AMF 3 value at the start of `bytes`. Throws `FormatError`, also for a value that contains itself
/// and for an externalizable type, whose layout only its own class knows.
Value decode(QByteArrayView bytes);

} // namespace spincup::amf
