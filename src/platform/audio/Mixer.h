#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>
#include <map>
#include <memory>

#include <AL/al.h>
#include <AL/alc.h>

namespace spincup {

struct OpenAl;

/// The sound device, through OpenAL. Its calls may take a while. Without a device they do nothing.
class Mixer {
public:
    using VoiceId = std::uint64_t;

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void play(VoiceId voice, const std::shared_ptr<const SoundData>& sound, const Playback& playback);
    void setVolume(VoiceId voice, double volume);
    void stop(VoiceId voice);

    /// The voice's time is up. It began a little late, so it may play its last pass out.
    void release(VoiceId voice);

private:
    struct Source {
        ALuint name = 0;
        /// Keeps the buffers of the sound.
        std::shared_ptr<const SoundData> sound;
    };

    /// A sound's buffers by their first frame: loops go back to there, so each start has one of its own.
    using Buffers = std::map<std::int64_t, ALuint>;

    ALuint bufferFor(const std::shared_ptr<const SoundData>& sound, double startTime);
    void deleteBuffers(const Buffers& buffers) const;
    void dropFinishedSources();
    void dropOrphanedBuffers();

    const OpenAl* al_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::map<VoiceId, Source> sources_;
    std::map<std::weak_ptr<const SoundData>, Buffers, std::owner_less<>> buffers_;
};

} // namespace spincup
