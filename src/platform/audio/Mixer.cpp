/*
 * Plays numbered voices as OpenAL sources with queued buffers. Starting a voice first clears away
 * finished sources and buffers of sounds that are gone, then finds or decodes the buffer for its
 * start frame. `sources_` owns its sounds while `buffers_` holds them only weakly, so a buffer
 * stays as long as something owns its sound. Volume, release and stop look the voice up and do
 * nothing if it is gone.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/SoundData.h"
#include "platform/audio/SoundLibraries.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Numbers.h"

#include <vector>

namespace spincup {
namespace {

/// So few loops are queued, and end exactly. More go round until they are released.
constexpr int MAX_QUEUED_LOOPS = 100;

ALint property(const OpenAl& al, ALuint source, ALenum name)
{
    ALint value = 0;
    al.getSourcei(source, name, &value);
    return value;
}

void enqueue(const OpenAl& al, ALuint source, ALuint buffer, int loops)
{
    const bool goesRound = loops > MAX_QUEUED_LOOPS;
    // With `loops` at 2 the buffer is queued three times, the first pass and two repeats. Past the
    // limit one entry is enough, as `AL_LOOPING` repeats it.
    const std::vector<ALuint> passes(goesRound ? 1 : static_cast<std::size_t>(loops) + 1, buffer);
    al.sourceQueueBuffers(source, static_cast<ALsizei>(passes.size()), passes.data());
    al.sourcei(source, AL_LOOPING, goesRound);
}

} // namespace

Mixer::Mixer()
    : al_(OpenAl::library()), device_(al_ ? al_->openDevice(nullptr) : nullptr),
      context_(device_ ? al_->createContext(device_, nullptr) : nullptr)
{
    if (context_)
        al_->makeContextCurrent(context_);
    else
        Logging::info("Mixer(): No sound device, playing silently");
}

Mixer::~Mixer()
{
    // Sources go before buffers, since OpenAL refuses to delete a buffer that is still attached to
    // a source.
    while (!sources_.empty())
        stop(sources_.begin()->first);
    if (context_) {
        for (const auto& [sound, buffers] : buffers_)
            deleteBuffers(buffers);
        al_->makeContextCurrent(nullptr);
        al_->destroyContext(context_);
    }
    if (device_)
        al_->closeDevice(device_);
}

void Mixer::play(VoiceId voice, const std::shared_ptr<const SoundData>& sound, const Playback& playback)
{
    if (!context_)
        return;
    // Finished sources go first: each owns its sound, whose buffers count as orphaned only once it
    // has let go.
    dropFinishedSources();
    dropOrphanedBuffers();
    ALuint source = 0;
    al_->genSources(1, &source);
    if (source == 0)
        return;
    sources_[voice] = {source, sound};
    enqueue(*al_, source, bufferFor(sound, playback.startTime), playback.loops);
    // Needs the entry in `sources_`, and comes before the start so that the first samples already
    // have the right volume.
    setVolume(voice, playback.volume);
    al_->sourcePlay(source);
}

void Mixer::setVolume(VoiceId voice, double volume)
{
    if (const auto source = sources_.find(voice); source != sources_.end())
        al_->sourcef(source->second.name, AL_GAIN, static_cast<ALfloat>(volume));
}

void Mixer::stop(VoiceId voice)
{
    if (const auto source = sources_.extract(voice)) {
        al_->sourceStop(source.mapped().name);
        al_->deleteSources(1, &source.mapped().name);
    }
}

void Mixer::release(VoiceId voice)
{
    if (const auto source = sources_.find(voice); source != sources_.end())
        al_->sourcei(source->second.name, AL_LOOPING, AL_FALSE);
}

ALuint Mixer::bufferFor(const std::shared_ptr<const SoundData>& sound, double startTime)
{
    // Milliseconds become frames: 500 ms at 44100 Hz is frame 22050.
    const auto firstFrame = toInteger<std::int64_t>(startTime * sound->sampleRate / 1000);
    // A new entry starts as 0, which OpenAL gives to no real buffer, so 0 means not decoded yet.
    // The reference lets `genBuffers` write the name straight into the map.
    ALuint& buffer = buffers_[sound][firstFrame];
    if (buffer == 0) {
        const std::vector<std::int16_t> samples = sound->decode(firstFrame);
        al_->genBuffers(1, &buffer);
        al_->bufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                        static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    }
    return buffer;
}

void Mixer::deleteBuffers(const Buffers& buffers) const
{
    for (const auto& [firstFrame, buffer] : buffers)
        al_->deleteBuffers(1, &buffer);
}

void Mixer::dropFinishedSources()
{
    for (auto next = sources_.begin(); next != sources_.end();) {
        // The iterator moves on before `stop` erases the entry that it pointed to.
        const auto& [voice, source] = *next++;
        if (property(*al_, source.name, AL_SOURCE_STATE) == AL_STOPPED)
            stop(voice);
    }
}

void Mixer::dropOrphanedBuffers()
{
    std::erase_if(buffers_, [this](const auto& entry) {
        const bool isOrphaned = entry.first.expired();
        if (isOrphaned)
            deleteBuffers(entry.second);
        return isOrphaned;
    });
}

} // namespace spincup
