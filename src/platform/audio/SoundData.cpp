/*
 * Reads stored sounds through libsndfile, straight from memory. `open` looks at the header and
 * turns away what cannot be played; `decode` opens the same bytes afresh on each call, so threads
 * share no reading position. Samples are read as floats and limited before they become 16-bit.
 * Without the library a `SoundFile` has no handle, and the two give null and no samples.
 */
#include "platform/audio/SoundData.h"

#include "platform/audio/SoundLibraries.h"

#include <algorithm>
#include <cmath>

namespace spincup {
namespace {

/// More than five minutes at 48 kHz.
constexpr sf_count_t MAX_FRAMES = 16 << 20;

/// Lets libsndfile read from memory.
class SoundFile {
public:
    explicit SoundFile(QByteArrayView bytes) : bytes_(bytes)
    {
        if (!sf_)
            return;
        SF_VIRTUAL_IO io{
            .get_filelen = [](void* file) -> sf_count_t { return self(file).bytes_.size(); },
            .seek = [](sf_count_t offset, int whence, void* file) { return self(file).seek(offset, whence); },
            .read = [](void* target, sf_count_t count, void* file) { return self(file).read(target, count); },
            .tell = [](void* file) { return self(file).position_; },
        };
        // The callbacks get `this` back as `file`, so the object must stay where it is while the
        // handle is open.
        handle_.reset(sf_->openVirtual(&io, SFM_READ, &info_, this));
    }

    SNDFILE* handle() const { return handle_.get(); }
    const SndFile& library() const { return *sf_; }
    const SF_INFO& info() const { return info_; }

private:
    static SoundFile& self(void* file) { return *static_cast<SoundFile*>(file); }

    sf_count_t seek(sf_count_t offset, int whence)
    {
        const sf_count_t size = bytes_.size();
        const sf_count_t base = whence == SEEK_CUR ? position_ : whence == SEEK_END ? size : 0;
        // Keeps the position between 0 and the size, which `read` relies on. In 100 bytes, moving
        // 50 on from 90 stops at 100.
        return position_ = base + std::clamp(offset, -base, size - base);
    }

    sf_count_t read(void* target, sf_count_t count)
    {
        // At the end this leaves 0 bytes, which tells libsndfile that there is no more.
        count = std::clamp<sf_count_t>(count, 0, bytes_.size() - position_);
        std::copy_n(bytes_.data() + position_, count, static_cast<char*>(target));
        position_ += count;
        return count;
    }

    struct Closing {
        const SndFile* sf;
        void operator()(SNDFILE* handle) const { sf->close(handle); }
    };

    // The order of the members matters: `handle_` copies `sf_` into its deleter, and is closed
    // before the bytes and the position go.
    const SndFile* sf_ = SndFile::library();
    QByteArrayView bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    std::unique_ptr<SNDFILE, Closing> handle_{nullptr, Closing{sf_}};
};

/// Lossy formats overshoot, which libsndfile's own conversion would wrap around into clicks.
std::int16_t toInteger16(float sample)
{
    // 1.2 becomes 32767 and -1.0 becomes -32767. `fmin` prefers a number to not-a-number, so the
    // cast never meets a value that it cannot convert.
    return static_cast<std::int16_t>(std::fmax(-1.0F, std::fmin(sample, 1.0F)) * INT16_MAX);
}

} // namespace

std::shared_ptr<const SoundData> SoundData::open(const QByteArray& bytes)
{
    const SoundFile file(bytes);
    const SF_INFO& info = file.info();
    // The limits bound what `decode` allocates: 16777216 stereo frames take 128 MiB as floats.
    if (!file.handle() || info.channels > 2 || info.frames <= 0 || info.frames > MAX_FRAMES)
        return nullptr;
    return std::make_shared<const SoundData>(SoundData{bytes, info.channels, info.samplerate, info.frames});
}

std::vector<std::int16_t> SoundData::decode(std::int64_t firstFrame) const
{
    const SoundFile file(bytes);
    // A start at the very end gives no samples. Past this check the count of frames below is
    // positive.
    if (!file.handle() || firstFrame >= frames ||
        file.library().seek(file.handle(), firstFrame, SEEK_SET) < 0)
        return {};
    std::vector<float> decoded(static_cast<std::size_t>((frames - firstFrame) * channels));
    // libsndfile counts single samples here, not frames, and returns how many it could read; the
    // rest of the vector is cut off.
    decoded.resize(static_cast<std::size_t>(
        file.library().readFloat(file.handle(), decoded.data(), std::ssize(decoded))));
    std::vector<std::int16_t> samples(decoded.size());
    std::ranges::transform(decoded, samples.begin(), toInteger16);
    return samples;
}

} // namespace spincup
