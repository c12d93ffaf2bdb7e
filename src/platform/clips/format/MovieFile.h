#pragma once

#include "platform/clips/format/MovieData.h"

#include <stdexcept>

namespace spincup {

class DamagedMovie : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The bytes of an `.rkm` file.
QByteArray encodeMovie(const MovieData& movie);

/// Throws `DamagedMovie` unless the bytes are whole and the movie passes `checkMovie`.
MovieData decodeMovie(const QByteArray& bytes);

/// Throws `DamagedMovie` for whatever could not be played: a missing symbol, a clip inside itself,
/// a frame that does not exist, a measure that is no number.
void checkMovie(const MovieData& movie);

} // namespace spincup
