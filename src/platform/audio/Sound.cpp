/*
 * Loads sounds and runs their playing channels. A `Sound` holds either shared data or an error
 * text, and playing it makes a `SoundChannel` that pairs a timer with a `Voice`. The timer, set
 * from the length and the loops, decides when a channel is over; the audio side reports nothing
 * back. Stopping and completing both end the timer and the voice and delete the channel later, but
 * only completing calls `onComplete`.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/SoundData.h"
#include "platform/audio/Voice.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace spincup {
namespace {

struct StartedChannels {
    std::vector<QPointer<SoundChannel>> channels;

    static std::vector<QPointer<SoundChannel>>& stillPlaying()
    {
        auto& started = ProcessScope::instance<StartedChannels>().channels;
        // Clearing on each access keeps the list short, and a stopped channel drops out before its
        // deferred deletion. New ones are appended, which keeps the oldest first.
        std::erase_if(started, [](const auto& channel) { return !channel || !channel->isPlaying(); });
        return started;
    }
};

/// `value` brought between 0 and `most`; not-a-number becomes 0.
double limited(double value, double most)
{
    return value > 0 ? std::min(value, most) : 0;
}

} // namespace

Sound Sound::fromFile(const QString& address)
{
    QFile file(Folders::getInstance().localPath(address).value_or(QString()));
    if (file.exists() && file.open(QIODevice::ReadOnly))
        return fromBytes(file.readAll(), address);
    Sound missing;
    missing.name_ = address;
    missing.errorText_ = "Cannot read " + address;
    return missing;
}

Sound Sound::fromBytes(const QByteArray& bytes, const QString& name)
{
    Sound sound;
    sound.name_ = name;
    sound.data_ = SoundData::open(bytes);
    if (!sound.data_)
        sound.errorText_ = "Not a playable sound: " + name;
    return sound;
}

double Sound::length() const
{
    // For example, 66150 frames at 44100 Hz last 1500 ms.
    return data_ ? 1000 * static_cast<double>(data_->frames) / data_->sampleRate : 0;
}

QPointer<SoundChannel> Sound::play(const QObject* owner, const Playback& playback,
                                   std::function<void()> onComplete) const
{
    if (!isValid())
        return nullptr;
    auto* channel = new SoundChannel(*this, playback, std::move(onComplete));
    // The cast is needed only because `setParent` takes a mutable parent, which then deletes the
    // channel when it ends itself.
    channel->setParent(const_cast<QObject*>(owner));
    return StartedChannels::stillPlaying().emplace_back(channel);
}

// The member order matters: `sound_` must be set before its length can limit the start time, and
// `playback_` before the voice gets it.
SoundChannel::SoundChannel(Sound sound, const Playback& playback, std::function<void()> onComplete)
    : sound_(std::move(sound)), playback_{limited(playback.volume, 1),
                                          limited(playback.startTime, sound_.length()),
                                          std::max(playback.loops, 0)},
      onComplete_(std::move(onComplete)), startedAt_(scheduler().elapsed()),
      voice_(std::make_unique<Voice>(sound_.data_, playback_))
{
    // A pass of 1500 ms with 2 loops ends after 4500 ms. Adding 1.0 makes the sum a double, so the
    // largest `int` of loops does not overflow.
    end_.startOnce(toDelay(std::ceil(passLength() * (playback_.loops + 1.0))), [this] { complete(); });
}

SoundChannel::~SoundChannel() = default;

std::vector<SoundChannel*> SoundChannel::playing()
{
    const auto& channels = StartedChannels::stillPlaying();
    return {channels.begin(), channels.end()};
}

void SoundChannel::setVolume(double volume)
{
    playback_.volume = limited(volume, 1);
    if (voice_)
        voice_->setVolume(playback_.volume);
}

double SoundChannel::position() const
{
    if (!isPlaying())
        return 0;
    const auto played = static_cast<double>((scheduler().elapsed() - startedAt_).count());
    // Starting at 500 in a sound of 2000 ms, a pass lasts 1500; after 3200 ms the place is 500 +
    // 200 = 700. A start at the very end leaves a pass of 0, by which `fmod` cannot divide.
    return playback_.startTime + (passLength() > 0 ? std::fmod(played, passLength()) : 0);
}

void SoundChannel::stop()
{
    end_.stop();
    voice_.reset();
    // Deletion is deferred because `complete` gets here from the channel's own timer and still
    // uses its members afterwards.
    deleteLater();
}

void SoundChannel::complete()
{
    // Must come before `stop`: a voice that has been released no longer silences its source when
    // it is destroyed.
    voice_->release();
    stop();
    if (const auto onComplete = std::exchange(onComplete_, nullptr)) // the call may end the owner, and this
        onComplete();
}

} // namespace spincup
