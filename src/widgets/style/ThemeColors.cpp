/*
 * Computes shades by integer arithmetic on the red, green and blue channels and keeps each result
 * for the process, under a key made of the three source colours. `addThemeColors` looks there
 * first and calls `derive` only for a new combination.
 */
#include "widgets/style/ThemeColors.h"

#include "platform/runtime/ProcessScope.h"

#include <algorithm>
#include <map>

namespace spincup {
namespace {

constexpr int FULL = 255;

struct ShadesCache : std::map<QString, ThemeColors::Shades> {};

QRgb mapChannels(QRgb color, auto adjust)
{
    // Clamping keeps a channel from running over into its neighbour: 200 shifted by 100 gives 255,
    // not 300. The mask then takes off the opaque alpha that qRgb sets.
    const auto channel = [&](int value) { return std::clamp(adjust(value), 0, FULL); };
    return qRgb(channel(qRed(color)), channel(qGreen(color)), channel(qBlue(color))) & RGB_MASK;
}

ThemeColors::Shades derive(QRgb theme, QRgb fill1, QRgb fill2)
{
    const auto shift = ThemeColors::shiftBrightness;
    const auto scale = ThemeColors::scaleBrightness;
    const QRgb light = shift(theme, 100);
    // The pressed fills come from the theme colour, not from the fills. A theme channel of 100
    // gives 200 in `light`, and from these 227 for `fillColorPress1` and 177 for
    // `fillColorPress2`.
    return {.themeColLgt = light,
            .themeColDrk1 = shift(theme, -75),
            .themeColDrk2 = shift(theme, -25),
            .fillColorBright1 = shift(fill1, 15),
            .fillColorBright2 = shift(fill2, 15),
            .fillColorPress1 = scale(light, 50),
            .fillColorPress2 = scale(theme, 50),
            .bevelHighlight1 = scale(fill1, 40),
            .bevelHighlight2 = scale(fill2, 40)};
}

} // namespace

void ThemeColors::addThemeColors(Shades& target, QRgb themeColor, QRgb fillColor1, QRgb fillColor2)
{
    const QString key = getCacheKey(themeColor, fillColor1, fillColor2);
    // Looks up and inserts in one step; a new entry holds no derived shades until the next lines
    // fill it.
    const auto [entry, isNew] = ProcessScope::instance<ShadesCache>().try_emplace(key);
    if (isNew)
        entry->second = derive(themeColor, fillColor1, fillColor2);
    target = entry->second;
}

QRgb ThemeColors::shiftBrightness(QRgb color, int amount)
{
    return mapChannels(color, [amount](int value) { return value + amount; });
}

QRgb ThemeColors::scaleBrightness(QRgb color, int percent)
{
    // Multiplies before dividing, as `percent / 100` alone would be cut to 0. At 40 percent, 55
    // becomes 55 + 200 * 40 / 100 = 135; at -50 percent, 200 becomes 100.
    return mapChannels(
        color, [percent](int value) { return value + (percent < 0 ? value : FULL - value) * percent / 100; });
}

} // namespace spincup
