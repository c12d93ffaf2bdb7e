/*
 * Plays a sound by driving a FluidSynth synthesizer and collecting what it renders. The notes of
 * every track are first turned into cues sorted by time; the samples up to each cue are then
 * rendered before the cue is applied, so events land at their place in the output. One synthesizer
 * serves all sounds, which is why the channels are set up and the old reverberation is rendered
 * away before each.
 */
#include "Orchestra.h"

#include <algorithm>
#include <functional>
#include <map>

namespace spincup::composer {
namespace {

constexpr int DRUM_BANK = 128;
constexpr int BEND_RANGE = 48;
constexpr int BEND_CENTRE = 8192;
constexpr int SLIDE_STEPS = 40;
/// A note ends a little before the next begins, so that a repeated one is struck again.
constexpr double HELD_SHARE = 0.95;

/// What to do at which second.
using Cues = std::multimap<double, std::function<void(fluid_synth_t*)>>;

void addCues(Cues& cues, const Sound& sound, int channel, const Note& note)
{
    const double start = sound.seconds(note.start);
    const double held = sound.seconds(note.length) * HELD_SHARE;
    const int velocity = sound.tracks[static_cast<std::size_t>(channel)].velocity;
    for (int step = 0; step <= (note.slide ? SLIDE_STEPS : 0); ++step) {
        // A bend value has 14 bits with 8192 at rest. A slide of 12 semitones ends at 8192 + 8191
        // * 12 / 48, which is 10239. Multiplying before dividing keeps the small steps from
        // rounding to nothing.
        const int bend = BEND_CENTRE + (BEND_CENTRE - 1) * note.slide * step / (BEND_RANGE * SLIDE_STEPS);
        cues.emplace(start + held * step / SLIDE_STEPS,
                     [=](auto* synth) { fluid_synth_pitch_bend(synth, channel, bend); });
    }
    // Cues of the same time keep the order in which they were added, so the bend is set before the
    // note is struck. A note without a slide has one bend cue, which brings the channel back to
    // the centre after an earlier slide.
    cues.emplace(start, [=](auto* synth) { fluid_synth_noteon(synth, channel, note.key, velocity); });
    cues.emplace(start + held, [=](auto* synth) { fluid_synth_noteoff(synth, channel, note.key); });
}

} // namespace

Orchestra::Orchestra(const QString& soundFont)
    : settings_(new_fluid_settings(), delete_fluid_settings), synth_(nullptr, delete_fluid_synth)
{
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    // The settings must be in place before the synthesizer is created from them. Its rate has to
    // equal the one that samplesIn() counts with, or cues and pitch would be off.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    synth_.reset(new_fluid_synth(settings_.get()));
    font_ = fluid_synth_sfload(synth_.get(), qPrintable(soundFont), 0);
    if (font_ == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font " + soundFont.toStdString());
}

Samples Orchestra::play(const Sound& sound)
{
    seat(sound);
    Cues cues;
    for (int channel = 0; const Track& track : sound.tracks) {
        for (const Note& note : track.notes)
            addCues(cues, sound, channel, note);
        ++channel;
    }
    Samples samples;
    for (const auto& [seconds, cue] : cues) {
        renderUntil(samples, seconds);
        cue(synth_.get());
    }
    renderUntil(samples, sound.seconds(sound.length()) + sound.ring);
    return samples;
}

void Orchestra::seat(const Sound& sound)
{
    // Lets the previous sound's reverberation die away.
    fluid_synth_all_sounds_off(synth_.get(), -1);
    Samples unheard;
    renderUntil(unheard, 2);

    for (int channel = 0; const Track& track : sound.tracks) {
        const bool drums = track.program == Track::DRUMS;
        if (fluid_synth_program_select(synth_.get(), channel, font_, drums ? DRUM_BANK : 0,
                                       drums ? 0 : track.program))
            throw std::runtime_error(sound.name.toStdString() + " has more tracks than there are channels");
        // The bend values in addCues() are worked out for this range, so each channel has to be
        // given it.
        fluid_synth_pitch_wheel_sens(synth_.get(), channel++, BEND_RANGE);
    }
}

void Orchestra::renderUntil(Samples& samples, double seconds)
{
    // The count comes from the total time and not from the gap since the last cue, so rounding
    // does not add up. The maximum keeps the unsigned subtraction from wrapping when that time has
    // already been rendered.
    const std::size_t count = std::max(samplesIn(seconds), samples.size()) - samples.size();
    Samples left(count), right(count);
    if (count > 0)
        fluid_synth_write_float(synth_.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
    std::ranges::transform(left, right, std::back_inserter(samples), std::plus{});
}

} // namespace spincup::composer
