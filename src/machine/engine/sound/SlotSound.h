#pragma once

#include "machine/contract/MachineConfig.h"
#include "platform/audio/Sound.h"

namespace spincup {

/// One sound of a machine, with its fades and the variants that take turns with it.
/// It never plays over itself, and a playback that is stopped or replaced reports no completion.
class SlotSound : public QObject {
public:
    using Completion = std::function<void()>;

    SlotSound(Sound sound, SoundSettings settings, QString randomSubSound = {});

    void addSubSound(Sound sound, SoundSettings settings);
    void setMasterVolume(double masterVolume);

    /// Plays the member whose turn it is. One that cannot be played completes at once.
    void play(const Completion& onComplete = {});
    void stop();

private:
    SlotSound& takeTurn();
    void drawTurn();
    void playOwn(const Completion& onComplete);
    void endPlayback();
    void startFade(double millis, double from, double to);
    void stepFade(double step);
    void updateVolume();
    double volume() const { return settings_.volume * masterVolume_ * fadeValue_; }

    Sound sound_;
    SoundSettings settings_;
    QString randomSubSound_;
    QPointer<SoundChannel> channel_;
    /// Owns the completion, so that a playback that is fading out no longer reports one.
    std::unique_ptr<QObject> playback_;
    double masterVolume_ = 1;
    double fadeValue_ = 1;
    Timer fadeTimer_;

    std::vector<std::unique_ptr<SlotSound>> subSounds_;
    /// This sound and its variants, in the order of their turns.
    std::vector<SlotSound*> members_{this};
    std::size_t subSoundCounter_ = 0;
};

} // namespace spincup
