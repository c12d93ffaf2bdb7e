/*
 * Paints a button in layers whose colours and depths depend on the state's name. draw() picks one
 * method per state, and these build on drawBorder(), drawFace() and drawHighlight(). Sizes come
 * from rect(), radii() and shape(), which turn a Depth into an inset, so layers given the same
 * depth meet exactly. Colours come from face() and its relatives, which fall back from a state's
 * own styles to the general fill and theme colours.
 */
#include "widgets/skins/Skins.h"

#include "widgets/style/ThemeColors.h"

namespace spincup {
namespace {

constexpr double DEFAULT_FILL_ALPHA = 0.5;
// Taken off each opacity of a disabled face: 0.5 becomes 0.35. What falls below 0 is raised to 0
// by withAlpha().
constexpr double DISABLED_FADE = 0.15;

QRgb rgbOf(const QColor& color)
{
    return color.rgb() & RGB_MASK;
}

// Shared by draw() and enhancedButtonShadow(), so that the face and the shadow agree on what
// counts as pressed.
bool isPressed(const SkinHost& host)
{
    return host.state == "downSkin" || host.state == "selectedDownSkin";
}

/// A border, a face and a highlight on the face's upper half.
class EnhancedButtonSkin {
public:
    EnhancedButtonSkin(QPainter& painter, const SkinHost& host) : painter_(painter), host_(host) {}

    void draw() const
    {
        // A state that none of these branches names paints nothing.
        if (host_.state == "upSkin")
            drawUp();
        else if (host_.state == "overSkin")
            drawOver();
        else if (isPressed(host_))
            drawDown();
        else if (host_.state == "selectedUpSkin" || host_.state == "selectedOverSkin")
            drawSelected();
        else if (host_.state == "disabledSkin" || host_.state == "selectedDisabledSkin")
            drawDisabled();
    }

private:
    /// How far inside the border a layer lies.
    enum Depth { FLUSH, DEEPER };

    void drawUp() const
    {
        // Emphasis widens the border by 1. Hole, face and highlight take the same depth, or a gap
        // or an overlap would appear between them.
        const Depth depth = host_.emphasized ? DEEPER : FLUSH;
        drawBorder({borderColorsOf(style_), {borderAlpha_}}, shape(depth));
        drawFace(face("fill", fillColors_), depth);
        drawHighlight(depth);
    }

    void drawOver() const
    {
        drawBorder(overBorder(), shape(FLUSH));
        drawFace(face("overFill", selectedFace().colors), FLUSH);
        drawHighlight(FLUSH);
    }

    void drawDown() const
    {
        // With an empty hole the border's gradient covers the whole button and shows through a
        // translucent face.
        drawBorder(overBorder(), {});
        drawFace(style_.has("downFillColors") ? face("downFill", {}) : pressFace(), FLUSH);
        drawHighlight(DEEPER);
    }

    void drawSelected() const
    {
        drawBorder({style_.colors("selectedBorderColors", overBorder().colors), {borderAlpha_}},
                   shape(DEEPER));
        // The face is 1 larger on each side than the border's hole and so covers the border's
        // innermost edge. Its gradient starts at the origin, not at the face's top: with a border
        // of 1 and a face 20 high it runs from 0 to 20 while the face spans 1 to 21.
        painter_.fillPath(shape(FLUSH), selectedFace().vertical({{}, rect(FLUSH).size()}));
        drawHighlight(DEEPER);
    }

    void drawDisabled() const
    {
        // Doubling may pass 1, which withAlpha() cuts back: 0.4 gives 0.8, and 1 stays 1.
        const double alpha = style_.number("disabledBorderAlpha", 2 * borderAlpha_);
        drawBorder({style_.colors("disabledBorderColors", borderColorsOf(style_)), {alpha}}, shape(FLUSH));
        Fill faded = face("disabledFill", fillColors_);
        // The opacities are those of the up face, less the fade; the disabled styles supply
        // colours and ratios.
        faded.alphas = face("fill", fillColors_).alphas;
        for (double& stop : faded.alphas)
            stop -= DISABLED_FADE;
        drawFace(faded, FLUSH);
    }

    void drawBorder(const Fill& fill, const QPainterPath& hole) const
    {
        painter_.fillPath(ring(roundedRect(host_.bounds, radii()), hole), fill.vertical(host_.bounds));
    }

    void drawFace(const Fill& fill, Depth depth) const
    {
        painter_.fillPath(shape(depth), fill.vertical(rect(depth)));
    }

    void drawHighlight(Depth depth) const
    {
        const auto upperHalf = [](const QRectF& whole) {
            return whole.adjusted(0, 0, 0, -whole.height() / 2);
        };
        const Radii corners = radii(depth);
        const Fill white{{Qt::white, Qt::white}, style_.numbers("highlightAlphas", {0})};
        // The lower corners are square because the highlight ends halfway down the face. Its
        // gradient spans the FLUSH half at either depth, so the shading stays in place when the
        // shape moves inwards.
        painter_.fillPath(roundedRect(upperHalf(rect(depth)), {corners.topLeft, corners.topRight, 0, 0}),
                          white.vertical(upperHalf(rect(FLUSH))));
    }

    Fill face(const QString& prefix, const Colors& defaultColors) const
    {
        const Colors colors = style_.colors(prefix + "Colors", defaultColors);
        // A list counts only if it has one number per colour. With two colours, a single
        // "overFillAlphas" is passed over and a "fillAlphas" of two is used; failing both, the
        // fallback applies. An empty fallback for the ratios makes Fill spread the colours evenly.
        const auto onePerColor = [&](const QString& suffix, const Numbers& fallback) {
            for (const QString& key : QStringList{prefix + suffix, "fill" + suffix}) {
                if (const Numbers numbers = style_.numbers(key); numbers.size() == colors.size())
                    return numbers;
            }
            return fallback;
        };
        return {colors, onePerColor("Alphas", {DEFAULT_FILL_ALPHA}), onePerColor("ColorRatios", {})};
    }

    // Without styles of its own this face is flat, with the second fill colour at both ends.
    Fill selectedFace() const { return face("selectedFill", {fillColors_[1], fillColors_[1]}); }

    Fill pressFace() const
    {
        ThemeColors::Shades shades{};
        ThemeColors::addThemeColors(shades, themeColor_, rgbOf(fillColors_[0]), rgbOf(fillColors_[1]));
        // Both stops share the first opacity of the up face.
        return {{shades.fillColorPress1, shades.fillColorPress2}, {face("fill", fillColors_).alphas.first()}};
    }

    Fill overBorder() const
    {
        return {
            style_.colors("overBorderColors", {themeColor_, ThemeColors::scaleBrightness(themeColor_, -25)}),
            {style_.number("overBorderAlpha", borderAlpha_)}};
    }

    Radii radii() const
    {
        const Numbers each = style_.numbers("cornerRadii");
        // The four run clockwise from the top left. A list of another length is ignored in favour
        // of the single radius.
        return each.size() == 4 ? Radii(each[0], each[1], each[2], each[3]) : style_.number("cornerRadius");
    }

    // The border's outer edge has the full radius: 4 outside becomes 3 for FLUSH and 2 for DEEPER.
    // Radii stops at 0.
    Radii radii(Depth depth) const { return radii() - (1 + depth); }
    QRectF rect(Depth depth) const { return inset(host_.bounds, style_.whole("borderThickness") + depth); }
    QPainterPath shape(Depth depth) const { return roundedRect(rect(depth), radii(depth)); }

    QPainter& painter_;
    const SkinHost& host_;
    // Members are initialised in the order they are declared: this one reads host_, and those
    // below read this one, so none may move above what it uses.
    const Style& style_ = host_.style;
    // selectedFace() and pressFace() index the first two colours, hence a default of two.
    const Colors fillColors_ = style_.colors("fillColors", {Qt::gray, Qt::gray});
    const QRgb themeColor_ = rgbOf(style_.color("themeColor"));
    const double borderAlpha_ = style_.number("borderAlpha", 1);
};

} // namespace

void drawEnhancedButtonSkin(QPainter& painter, const SkinHost& host)
{
    EnhancedButtonSkin(painter, host).draw();
}

std::optional<DropShadow> enhancedButtonShadow(const SkinHost& host)
{
    // A selected button that is not pressed keeps its shadow whatever this style says.
    if (isPressed(host) && host.style.reads("downDropShadowEnabled", "false"))
        return std::nullopt;
    return dropShadowOf(host.style, host.style.number("dropShadowAlpha", 1));
}

} // namespace spincup
