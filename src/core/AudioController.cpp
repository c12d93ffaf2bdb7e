/*
 * Plays interface sounds through one shared controller and keeps their channels, so that the sound
 * switch can also change the volume of what is already playing.
 */
#include "core/AudioController.h"

#include "platform/runtime/Logging.h"
#include "platform/runtime/Observable.h"

namespace spincup {

void AudioController::toggleSound()
{
    Logging::debug("AudioController.toggleSound(): static");
    getInstance().setSoundOn(!getInstance().soundOn());
}

QPointer<SoundChannel> AudioController::playSound(const Sound& sound)
{
    return getInstance().play(sound);
}

QPointer<SoundChannel> AudioController::playSound(const QString& path)
{
    Sound& sound = getInstance().loaded_[path];
    // A new path starts with an invalid entry; one that is still invalid after loading is tried
    // again next time.
    if (!sound.isValid())
        sound = Sound::fromFile(path);
    return playSound(sound);
}

void AudioController::setSoundOn(bool on)
{
    // Setting the state that already holds emits nothing.
    if (!assign(soundOn_, on))
        return;
    Q_EMIT soundIconChanged();
    for (const QPointer<SoundChannel>& channel : channels_) {
        if (channel)
            channel->setVolume(volume());
    }
    Q_EMIT soundOnChanged();
}

QPointer<SoundChannel> AudioController::play(const Sound& sound)
{
    // Channels that are gone have turned null, and dropping them here keeps the list from growing
    // with each sound.
    std::erase(channels_, nullptr);
    const QPointer<SoundChannel> channel = sound.play(this, {.volume = volume()});
    if (channel)
        channels_.push_back(channel);
    else
        Logging::error("AudioController.playSound: Failded to play sound");
    return channel;
}

} // namespace spincup
