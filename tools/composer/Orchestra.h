#pragma once

#include "Score.h"

#include <fluidsynth.h>

#include <memory>

namespace spincup::composer {

inline constexpr int SAMPLE_RATE = 32'000;

/// One channel.
using Samples = std::vector<float>;

inline std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * SAMPLE_RATE);
}

/// Plays sounds on the instruments of a sound font.
class Orchestra {
public:
    explicit Orchestra(const QString& soundFont);

    /// The whole of `sound`, and its ring after it.
    Samples play(const Sound& sound);

private:
    void seat(const Sound& sound);
    void renderUntil(Samples& samples, double seconds);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_;
    int font_ = 0;
};

} // namespace spincup::composer
