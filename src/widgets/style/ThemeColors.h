#pragma once

#include <QColor>
#include <QStringList>

namespace spincup {

/// Derives shades from a theme colour and two fill colours, once for each combination. Colours are 0xRRGGBB.
class ThemeColors {
public:
    struct Shades {
        QRgb themeColLgt, themeColDrk1, themeColDrk2;
        QRgb fillColorBright1, fillColorBright2;
        QRgb fillColorPress1, fillColorPress2;
        QRgb bevelHighlight1, bevelHighlight2;
    };

    ThemeColors() = delete;

    static QString getCacheKey(auto... values) { return QStringList{QString::number(values)...}.join(','); }
    static void addThemeColors(Shades& target, QRgb themeColor, QRgb fillColor1, QRgb fillColor2);

    /// Adds `amount` to each channel.
    static QRgb shiftBrightness(QRgb color, int amount);
    /// Moves each channel `percent` of its way to white, or to black if that is negative.
    static QRgb scaleBrightness(QRgb color, int percent);
};

} // namespace spincup
