#pragma once

#include "platform/runtime/Timer.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace spincup {

class SoundChannel;
class Voice;
struct SoundData;

/// How a sound is to be played.
struct Playback {
    /// From 0 to 1, which is as recorded.
    double volume = 1;
    /// Where playback starts, in milliseconds.
    double startTime = 0;
    /// How often it goes back to `startTime` before it ends.
    int loops = 0;
};

/// A sound in any format that libsndfile reads. Copies share it. Making one reads only its header;
/// it is decoded when it is first played, away from the event loop.
class Sound {
public:
    /// No sound at all.
    Sound() = default;

    /// From whatever `Folders::localPath` accepts, such as "ui/sounds/click.ogg" or "app:/download/a.ogg".
    static Sound fromFile(const QString& address);
    static Sound fromBytes(const QByteArray& bytes, const QString& name = {});

    bool isValid() const { return data_ != nullptr; }

    /// Why it could not be loaded.
    const QString& errorText() const { return errorText_; }

    /// The address or the name that it was made with.
    const QString& name() const { return name_; }

    /// In milliseconds.
    double length() const;

    /// Starts it; null when it is not valid. The channel lasts until it ends, is stopped or `owner` ends.
    /// Only in the first case is `onComplete` called: by the scheduler, whether or not anything was heard.
    QPointer<SoundChannel> play(const QObject* owner, const Playback& playback = {},
                                std::function<void()> onComplete = {}) const;

    bool operator==(const Sound&) const = default;

private:
    friend class SoundChannel;

    std::shared_ptr<const SoundData> data_;
    QString name_;
    QString errorText_;
};

/// One playing instance of a sound. It deletes itself when it is over: hold it by `QPointer`.
class SoundChannel : public QObject {
    Q_OBJECT

public:
    ~SoundChannel() override;

    /// Those that are playing now, oldest first.
    static std::vector<SoundChannel*> playing();

    const Sound& sound() const { return sound_; }
    bool isPlaying() const { return end_.isRunning(); }

    double volume() const { return playback_.volume; }
    void setVolume(double volume);

    /// The place in the sound that has been reached, in milliseconds; 0 once it is over.
    double position() const;

    void stop();

private:
    friend class Sound;

    SoundChannel(Sound sound, const Playback& playback, std::function<void()> onComplete);

    double passLength() const { return sound_.length() - playback_.startTime; }
    void complete();

    Sound sound_;
    Playback playback_;
    std::function<void()> onComplete_;
    Milliseconds startedAt_;
    Timer end_;
    std::unique_ptr<Voice> voice_;
};

} // namespace spincup
