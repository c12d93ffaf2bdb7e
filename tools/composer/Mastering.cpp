/*
 * Turns the raw samples of a played sound into a finished one and writes it as a mono Ogg Vorbis
 * file. The tail is faded first, then a loop is folded onto its own length, and only then is the
 * gain set, since folding adds samples together and so changes loudness and peak. One-shot sounds
 * are trimmed last, when their level is final.
 */
#include "Mastering.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace spincup::composer {
namespace {

/// The power of a sound's loudest moment, and the highest peak, in decibels below full scale.
constexpr double COMMON_LEVEL = -17;
constexpr double PEAK_LIMIT = -2;
constexpr double SILENCE = -48;
constexpr double MOMENT_SECONDS = 0.15;

double factorOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double loudestMoment(std::span<const float> samples)
{
    // At 32,000 samples a second the window is 4,800 wide and moves on by 1,200. The shorter
    // windows at the end are still divided by the full width, so a brief click does not count as a
    // loud moment.
    const std::size_t width = samplesIn(MOMENT_SECONDS);
    double loudest = 0;
    for (std::size_t start = 0; start < samples.size(); start += width / 4) {
        const auto moment = samples.subspan(start, std::min(width, samples.size() - start));
        loudest = std::max(loudest, std::inner_product(moment.begin(), moment.end(), moment.begin(), 0.0));
    }
    return std::sqrt(loudest / static_cast<double>(width));
}

void normalise(Samples& samples, const Sound& sound)
{
    const double peak =
        samples.empty() ? 0 : std::abs(std::ranges::max(samples, {}, [](float s) { return std::abs(s); }));
    if (peak < 1e-4)
        throw std::runtime_error(sound.name.toStdString() + " is silent");
    // The smaller gain wins: at level 0, a loudest moment of 0.05 asks for 2.83, but a peak of 0.5
    // allows only 1.59.
    const double gain =
        std::min(factorOf(COMMON_LEVEL + sound.level) / loudestMoment(samples), factorOf(PEAK_LIMIT) / peak);
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

/// Fades the last `seconds` out.
void fadeOut(Samples& samples, double seconds)
{
    const std::size_t count = std::min(samplesIn(seconds), samples.size() / 2);
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

void foldRing(Samples& samples, std::size_t period)
{
    // With a period of 10 and 13 samples, samples 10 to 12 are added onto 0 to 2; a longer ring
    // wraps round again.
    for (std::size_t i = period; i < samples.size(); ++i)
        samples[i % period] += samples[i];
    samples.resize(period);
}

void trimEnd(Samples& samples)
{
    const double silence = factorOf(SILENCE);
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [=](float s) { return std::abs(s) > silence; });
    samples.erase(last.base(), samples.end());
}

} // namespace

Samples master(Samples samples, const Sound& sound)
{
    fadeOut(samples, sound.ring);
    if (sound.loops)
        foldRing(samples, std::max<std::size_t>(1, samplesIn(sound.seconds(sound.length()))));
    normalise(samples, sound);
    if (!sound.loops) {
        trimEnd(samples);
        // The cut may fall on a sample just above the threshold, so a short fade brings the end to
        // zero.
        fadeOut(samples, 0.01);
    }
    return samples;
}

void writeOgg(const Samples& samples, const QString& path)
{
    SF_INFO format{.samplerate = SAMPLE_RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(qPrintable(path), SFM_WRITE, &format),
                                                             sf_close);
    const auto count = static_cast<sf_count_t>(samples.size());
    if (!file || sf_write_float(file.get(), samples.data(), count) != count)
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace spincup::composer
