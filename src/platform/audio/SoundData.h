#pragma once

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace spincup {

/// A sound as it is stored, with what its header says. Immutable, so threads share it.
struct SoundData {
    QByteArray bytes;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;

    /// Null unless `bytes` are a mono or stereo sound of a length that may be held in memory.
    static std::shared_ptr<const SoundData> open(const QByteArray& bytes);

    /// The interleaved samples from `firstFrame` on; fewer if the sound is damaged.
    std::vector<std::int16_t> decode(std::int64_t firstFrame) const;
};

} // namespace spincup
