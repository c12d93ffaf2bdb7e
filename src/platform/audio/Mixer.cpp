#include "platform/audio/Mixer.h"

#include "platform/audio/SoundData.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Numbers.h"

#include <vector>

namespace spincup {
namespace {

/// So few loops are queued, and end exactly. More go round until they are released.
constexpr int MAX_QUEUED_LOOPS = 100;

ALint property(ALuint source, ALenum name)
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

void enqueue(ALuint source, ALuint buffer, int loops)
{
    const bool goesRound = loops > MAX_QUEUED_LOOPS;
    const std::vector<ALuint> passes(goesRound ? 1 : static_cast<std::size_t>(loops) + 1, buffer);
    alSourceQueueBuffers(source, static_cast<ALsizei>(passes.size()), passes.data());
    alSourcei(source, AL_LOOPING, goesRound);
}

} // namespace

Mixer::Mixer()
    : device_(alcOpenDevice(nullptr)), context_(device_ ? alcCreateContext(device_, nullptr) : nullptr)
{
    if (context_)
        alcMakeContextCurrent(context_);
    else
        Logging::info("Mixer(): No sound device, playing silently");
}

Mixer::~Mixer()
{
    while (!sources_.empty())
        stop(sources_.begin()->first);
    if (context_) {
        for (const auto& [sound, buffers] : buffers_)
            deleteBuffers(buffers);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_)
        alcCloseDevice(device_);
}

void Mixer::play(VoiceId voice, const std::shared_ptr<const SoundData>& sound, const Playback& playback)
{
    if (!context_)
        return;
    dropFinishedSources();
    dropOrphanedBuffers();
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0)
        return;
    sources_[voice] = {source, sound};
    enqueue(source, bufferFor(sound, playback.startTime), playback.loops);
    setVolume(voice, playback.volume);
    alSourcePlay(source);
}

void Mixer::setVolume(VoiceId voice, double volume)
{
    if (const auto source = sources_.find(voice); source != sources_.end())
        alSourcef(source->second.name, AL_GAIN, static_cast<ALfloat>(volume));
}

void Mixer::stop(VoiceId voice)
{
    if (const auto source = sources_.extract(voice)) {
        alSourceStop(source.mapped().name);
        alDeleteSources(1, &source.mapped().name);
    }
}

void Mixer::release(VoiceId voice)
{
    if (const auto source = sources_.find(voice); source != sources_.end())
        alSourcei(source->second.name, AL_LOOPING, AL_FALSE);
}

ALuint Mixer::bufferFor(const std::shared_ptr<const SoundData>& sound, double startTime)
{
    const auto firstFrame = toInteger<std::int64_t>(startTime * sound->sampleRate / 1000);
    ALuint& buffer = buffers_[sound][firstFrame];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = sound->decode(firstFrame);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    }
    return buffer;
}

void Mixer::deleteBuffers(const Buffers& buffers)
{
    for (const auto& [firstFrame, buffer] : buffers)
        alDeleteBuffers(1, &buffer);
}

void Mixer::dropFinishedSources()
{
    for (auto next = sources_.begin(); next != sources_.end();) {
        const auto& [voice, source] = *next++;
        if (property(source.name, AL_SOURCE_STATE) == AL_STOPPED)
            stop(voice);
    }
}

void Mixer::dropOrphanedBuffers()
{
    std::erase_if(buffers_, [](const auto& entry) {
        const bool isOrphaned = entry.first.expired();
        if (isOrphaned)
            deleteBuffers(entry.second);
        return isOrphaned;
    });
}

} // namespace spincup
