#pragma once

#include "platform/audio/Sound.h"
#include "platform/runtime/ProcessScope.h"

#include <QHash>

#include <vector>

namespace spincup {

/// The one sound switch, which is on at every start, and the player of the interface's sounds.
class AudioController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool soundOn READ soundOn NOTIFY soundOnChanged)
    Q_PROPERTY(QString soundIcon READ soundIcon NOTIFY soundIconChanged)

public:
    static AudioController& getInstance() { return ProcessScope::instance<AudioController>(); }

    static void toggleSound();

    /// Plays it once, silently while the switch is off. Null if it cannot be played.
    static QPointer<SoundChannel> playSound(const Sound& sound);
    /// The same for a file of the application's folder, which is loaded only once.
    static QPointer<SoundChannel> playSound(const QString& path);

    bool soundOn() const { return soundOn_; }
    /// Also reaches what is playing now.
    void setSoundOn(bool on);

    /// The picture for the state of the switch.
    QString soundIcon() const { return soundOn_ ? "ui/icons/sound-on.png" : "ui/icons/sound-off.png"; }

Q_SIGNALS:
    void soundOnChanged();
    void soundIconChanged();

private:
    friend class ProcessScope;
    AudioController() = default;

    double volume() const { return soundOn_ ? 1 : 0; }
    QPointer<SoundChannel> play(const Sound& sound);

    bool soundOn_ = true;
    std::vector<QPointer<SoundChannel>> channels_;
    QHash<QString, Sound> loaded_;
};

} // namespace spincup
