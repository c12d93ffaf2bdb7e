/*
 * Plays one sound, or one of its variants in turn, and fades it in and out by a repeating timer.
 * The parent lists itself and its variants as members; play picks the member whose turn it is, and
 * that one plays its own sound. Loudness is the product of the configured volume, the master
 * volume and the fade value, so a change to either of the last two is passed on to the open
 * channel.
 */
#include "machine/engine/sound/SlotSound.h"

#include "platform/runtime/Lifetime.h"

#include <algorithm>
#include <cmath>

namespace spincup {
namespace {

constexpr Milliseconds FADE_INTERVAL = 50ms;

// The cast rounds down: a draw of 0.5 among 3 members gives index 1.
std::size_t randomIndex(std::size_t count)
{
    return static_cast<std::size_t>(scheduler().random() * static_cast<double>(count));
}

} // namespace

SlotSound::SlotSound(Sound sound, SoundSettings settings, QString randomSubSound)
    : sound_(std::move(sound)), settings_(std::move(settings)), randomSubSound_(std::move(randomSubSound))
{}

void SlotSound::addSubSound(Sound sound, SoundSettings settings)
{
    subSounds_.push_back(std::make_unique<SlotSound>(std::move(sound), std::move(settings)));
    // A variant starts with a master volume of 1, so one added while the sound is muted has to be
    // given the current value.
    subSounds_.back()->setMasterVolume(masterVolume_);
    members_.push_back(subSounds_.back().get());
    drawTurn();
}

void SlotSound::setMasterVolume(double masterVolume)
{
    masterVolume_ = masterVolume;
    updateVolume();
    for (const auto& subSound : subSounds_)
        subSound->setMasterVolume(masterVolume);
}

void SlotSound::play(const Completion& onComplete)
{
    takeTurn().playOwn(onComplete);
}

void SlotSound::stop()
{
    if (channel_ && settings_.fadeOut > 0) {
        // The completion goes before the fade begins, so a sound that reaches its own end while
        // fading reports nothing.
        playback_.reset();
        startFade(settings_.fadeOut, 1, 0);
    } else {
        endPlayback();
    }
    for (const auto& subSound : subSounds_)
        subSound->stop();
}

SlotSound& SlotSound::takeTurn()
{
    // Taken before the next draw, which may reorder the members. A random order draws after each
    // turn, a shuffled one only when the counter wraps, so that every member is heard once a
    // round.
    SlotSound& member = *members_[subSoundCounter_];
    subSoundCounter_ = (subSoundCounter_ + 1) % members_.size();
    if (!subSounds_.empty() && (randomSubSound_ == "true" || subSoundCounter_ == 0))
        drawTurn();
    return member;
}

void SlotSound::drawTurn()
{
    if (randomSubSound_ == "true") {
        subSoundCounter_ = randomIndex(members_.size());
    } else if (randomSubSound_ == "shuffle") {
        for (std::size_t left = members_.size(); left > 1; --left)
            std::swap(members_[left - 1], members_[randomIndex(left)]);
    }
}

void SlotSound::playOwn(const Completion& onComplete)
{
    endPlayback();
    fadeValue_ = 1;
    // The fade starts before the channel exists, so the sound already opens at the volume of the
    // first step.
    if (settings_.fadeIn > 0)
        startFade(settings_.fadeIn, 0, 1);
    const Completion complete = onComplete ? onComplete : [] {};
    // Replacing this object destroys the one that guarded the previous completion.
    playback_ = std::make_unique<QObject>();
    channel_ = sound_.play(this, {volume(), settings_.startTime, settings_.loops},
                           guarded(playback_.get(), complete));
    if (!channel_)
        complete();
}

void SlotSound::endPlayback()
{
    fadeTimer_.stop();
    if (const auto channel = std::exchange(channel_, nullptr))
        channel->stop();
}

void SlotSound::startFade(double millis, double from, double to)
{
    // A fade of 220 ms makes 4 steps of 0.25. The first is taken at once, so it ends after three
    // intervals, 150 ms.
    const double steps = std::max(1.0, std::trunc(millis / FADE_INTERVAL.count()));
    const double step = (to - from) / steps;
    fadeValue_ = from;
    // The timer has to run before the first step, since a fade of a single step stops it there.
    fadeTimer_.startRepeating(FADE_INTERVAL, [this, step] { stepFade(step); });
    stepFade(step);
}

void SlotSound::stepFade(double step)
{
    // Clamping makes the comparisons below exact: ten steps of 0.1 add up to just under 1, and the
    // eleventh is cut to 1.
    fadeValue_ = std::clamp(fadeValue_ + step, 0.0, 1.0);
    updateVolume();
    if (step > 0 && fadeValue_ == 1)
        fadeTimer_.stop();
    else if (step < 0 && fadeValue_ == 0)
        endPlayback();
}

void SlotSound::updateVolume()
{
    if (channel_)
        channel_->setVolume(volume());
}

} // namespace spincup
