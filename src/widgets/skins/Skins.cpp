/*
 * Holds the table of skins by name and the functions that draw them. SkinClass::named() finds an
 * entry, whose function then paints from a SkinHost: the style, the state, the bounds and the
 * emphasis. The functions keep nothing between calls, and those that depend on the state paint
 * nothing for one they do not know. borderColorsOf() and dropShadowOf() read styles that several
 * widgets have in common, so that their defaults stay the same.
 */
#include "widgets/skins/Skins.h"

#include "widgets/style/ThemeColors.h"

#include <algorithm>
#include <array>

namespace spincup {
namespace {

bool isInState(const SkinHost& host, const QStringList& states)
{
    return states.contains(host.state);
}

/// For the skins that only take up room or catch the pointer, which their hosts do by their bounds.
void drawNothing(QPainter&, const SkinHost&) {}

void drawTabSkin(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    const double radius = style.number("cornerRadius");
    // The lower corners are square, so the tab stands flush on what is below it.
    const QPainterPath tab = roundedRect(host.bounds, {radius, radius, 0, 0});
    const auto shaded = [&](double alpha) {
        return Fill{style.colors("fillColors").mid(0, 2), {alpha}}.vertical(host.bounds);
    };
    // An opacity of 0 counts as not given, and the over states then look like the up state.
    const double overAlpha = style.number("overAlpha");

    if (isInState(host, {"upSkin", "disabledSkin"}))
        painter.fillPath(tab, shaded(style.number("fillAlpha")));
    else if (isInState(host, {"overSkin", "selectedOverSkin"}))
        painter.fillPath(tab, shaded(overAlpha != 0 ? overAlpha : style.number("fillAlpha")));
    else if (isInState(host, {"downSkin", "selectedUpSkin", "selectedDownSkin", "selectedDisabledSkin"}))
        painter.fillPath(tab, withAlpha(style.color("fillColorSelected"), style.number("fillAlphaSelected")));
}

void drawRadioButtonSkin(QPainter& painter, const SkinHost& host)
{
    // A selected icon shares the ring and face of its unselected twin; the dot at the end tells
    // them apart.
    const bool isUp = isInState(host, {"upIcon", "selectedUpIcon"});
    const bool isLit = isInState(host, {"overIcon", "downIcon", "selectedOverIcon", "selectedDownIcon"});
    const bool isDisabled = isInState(host, {"disabledIcon", "selectedDisabledIcon"});
    if (!isUp && !isLit && !isDisabled)
        return;

    const Style& style = host.style;
    const QColor border = style.color("borderColor", Qt::white);
    const QColor disabled = style.color("disabledIconColor", style.color("disabledColor", 0xAAB3B3));
    const double t = style.whole("borderThickness", 2);
    // Half the width serves as the radius and as the centre on both axes, so the bounds are taken
    // to be a square at the origin. At the measured 14 with a border of 2, the ring reaches out to
    // 7 and the face to 5.
    const double c = host.bounds.width() / 2;
    const auto disc = [c](double radius) {
        // A square whose corner radius is half its side comes out as a circle.
        return roundedRect({c - radius, c - radius, 2 * radius, 2 * radius}, radius);
    };

    painter.fillPath(ring(disc(c), disc(c - t)),
                     withAlpha(isDisabled ? disabled : border, style.number("borderAlpha", 1)));
    if (!isDisabled) {
        // The lists hold a pair for the up states followed by a pair for the lit ones, so entries
        // 2 and 3 belong to over and down. A disabled button has no face at all.
        const int first = isLit ? 2 : 0;
        const Fill face{style.colors("fillColors", Colors(4, Qt::black)).mid(first, 2),
                        style.numbers("fillAlphas").mid(first, 2)};
        // The gradient runs on to the bottom of the bounds, past the face: from 2 to 14 for a face
        // that ends at 12.
        painter.fillPath(disc(c - t), face.vertical(host.bounds.adjusted(t, t, 0, 0)));
    }
    if (host.state.startsWith("selected"))
        painter.fillPath(disc(2), isDisabled ? disabled : style.color("iconColor", border));
}

void drawScrollThumbSkin(QPainter& painter, const SkinHost& host)
{
    if (!isInState(host, {"thumbUpSkin", "thumbOverSkin", "thumbDownSkin", "thumbDisabledSkin"}))
        return;
    const Style& style = host.style;
    // A style radius of 0 gives -1 here, which Radii raises to 0.
    const Radii radii = style.number("thumbCornerRadius") - 1;
    const QRectF thumb = host.bounds.translated(style.whole("scrollOffset"), 0);
    painter.fillPath(roundedRect(thumb, radii), style.color("borderColor"));
    // The face lies on top of the solid border colour. A negative thickness is held at 0, since it
    // would otherwise grow the face beyond the border.
    painter.fillPath(roundedRect(inset(thumb, std::max(style.whole("thumbBorderThickness"), 0)), radii),
                     Fill{style.colors("thumbColors")}.vertical(thumb));
}

void drawScrollTrackSkin(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    const Radii radii = style.whole("trackCornerRadius");
    const double alpha = style.number("trackAlpha", 1);
    const QRectF track = host.bounds.translated(style.whole("scrollOffset"), 0);
    const QRectF groove = inset(track, 1);
    // The shading ends after two thirds of the track's width and its last colour fills the rest.
    // For a track 12 wide it runs from 1 to 9 in a groove that ends at 11.
    const QRectF shading(groove.topLeft(), QSizeF(track.width() * 2 / 3, groove.height()));
    painter.fillPath(roundedRect(track, radii),
                     withAlpha(style.color("borderColor"), style.reads("bevel", "true") ? alpha : 1));
    painter.fillPath(roundedRect(groove, radii),
                     Fill{style.colors("trackColors"), {alpha}}.horizontal(shading));
}

void drawLeaderBoardHeaderSkin(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    const int t = style.whole("headerBorderThickness");
    const Radii radii = style.number("headerCornerRadius");
    // The same path is the face and the hole in the border, so a translucent face shows no border
    // beneath it.
    const QPainterPath face = roundedRect(inset(host.bounds, t), radii - t);
    const Fill border{style.colors("headerBorderColors", style.colors("headerBorderColor")),
                      style.numbers("headerBorderAlphas", {style.number("headerBorderAlpha", 1)})};
    painter.fillPath(ring(roundedRect(host.bounds, radii), face), border.vertical(host.bounds));
    painter.fillPath(face, withAlpha(style.color("headerColor"), style.number("headerAlpha", 1)));
}

void drawGradientBox(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    // The gradient is laid out in a space from -1 to 1 and stretched over the bounds below, so
    // this focus lies halfway from the centre to the edge.
    const QPointF focus(style.number("focalPointRatio", 0.5), 0);
    QGradient gradient = style.reads("gradientType", "radial") ? QGradient(QRadialGradient({0, 0}, 1, focus))
                                                               : QGradient(QLinearGradient(-1, 0, 1, 0));
    gradient.setStops(
        Fill{style.colors("fillColors", {0xEEEEEE, 0x999999}).mid(0, 2), style.numbers("fillAlphas", {1})}
            .stops());
    const QPointF centre = host.bounds.center();
    QBrush brush(gradient);
    // The centre's coordinates double as half the width and height, which holds for bounds that
    // start at the origin: at 20 by 20, the unit circle gets radius 10 around (10, 10). The
    // rotation acts before the stretching, so the default of 90 turns a linear gradient to run
    // from top to bottom.
    brush.setTransform(
        QTransform(centre.x(), 0, 0, centre.y(), centre.x(), centre.y()).rotate(style.number("angle", 90)));
    painter.fillPath(roundedRect(host.bounds, style.whole("cornerRadius")), brush);
}

void drawRoundedCornerBorderStyle(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    // Treats 0 as not given: a bottom radius of 0 follows the top one, and a border opacity of 0
    // becomes 1.
    const auto nonZero = [&](const char* key, double fallback) {
        return style.number(key) != 0 ? style.number(key) : fallback;
    };
    const double top = style.number("cornerRadius");
    const double bottom = nonZero("bottomCornerRadius", top);
    const Radii radii(top, top, bottom, bottom);
    const double t = style.whole("borderThickness");
    // With a height of 100, a border of 2 and a top padding of 10, the gradient runs from 10 to
    // 96.
    const QRectF shading = host.bounds.adjusted(0, style.whole("paddingTop"), -2 * t, -2 * t);
    const Fill background{style.colors("backgroundGradientColors", style.colors("backgroundColor"))};
    const QPen pen(withAlpha(style.color("borderColor"), nonZero("borderAlpha", 1)), t, Qt::SolidLine,
                   Qt::FlatCap, Qt::MiterJoin);
    painter.fillPath(roundedRect(inset(host.bounds, t), radii - t / 2), background.vertical(shading));
    // A stroke lies half on either side of its path, so the path is set in by half the thickness.
    // A border of 2 then covers 0 to 2, just where the background begins.
    painter.strokePath(roundedRect(inset(host.bounds, t / 2), radii), pen);
}

std::optional<DropShadow> roundedCornerShadow(const SkinHost& host)
{
    return dropShadowOf(host.style, 0.25);
}

void drawGradientBorderSkin(QPainter& painter, const SkinHost& host)
{
    const Style& style = host.style;
    const Radii radii = style.number("cornerRadius");
    QRectF inner = inset(host.bounds, style.whole("borderThickness", 1));
    // Cuts the size to whole units while the top left corner stays, so a fraction goes to the
    // right and bottom border: a width of 100.5 with a border of 1 leaves 98 inside and 1.5 on the
    // right.
    inner.setSize({std::trunc(inner.width()), std::trunc(inner.height())});
    const Fill border{style.colors("borderFillColors", {Qt::white, Qt::white}).mid(0, 2),
                      {style.number("borderAlpha", 1)}};
    painter.fillPath(roundedRect(inner, radii),
                     withAlpha(style.color("backgroundColor"), style.number("backgroundAlpha", 1)));
    painter.fillPath(ring(roundedRect(host.bounds, radii), roundedRect(inner, radii)),
                     border.vertical(host.bounds));
}

// An entry gives the name, the measured size, the drawing function and, where there is one, the
// shadow function. Those without it leave a null that Skin::shadow() checks. The array's size is
// written out and has to grow with each new entry. The table lasts as long as the program, so the
// pointers from SkinClass::named() stay valid.
constexpr std::array<SkinClass, 12> SKIN_CLASSES{{
    {"EnhancedButtonSkin", {40, 22}, drawEnhancedButtonSkin, enhancedButtonShadow},
    {"InvisibleButtonStyle", {0, 0}, drawNothing},
    {"TabSkin", {50, 28}, drawTabSkin},
    {"RadioButtonSkin", {14, 14}, drawRadioButtonSkin},
    {"ScrollThumbSkin", {24, 25}, drawScrollThumbSkin},
    {"ScrollTrackSkin", {10, 1}, drawScrollTrackSkin},
    {"NoArrowSkin", {0, 0}, drawNothing},
    {"DataGridNullSeperator", {0, 0}, drawNothing},
    {"LeaderBoardHeaderSkin", {0, 0}, drawLeaderBoardHeaderSkin},
    {"GradientBox", {20, 20}, drawGradientBox},
    {"RoundedCornerBorderStyle", {0, 0}, drawRoundedCornerBorderStyle, roundedCornerShadow},
    {"GradientBorderSkin", {0, 0}, drawGradientBorderSkin},
}};

} // namespace

const SkinClass* SkinClass::named(const QString& name)
{
    // Names are compared exactly, including case; null stands for a name that is not in the table.
    const auto found =
        std::ranges::find_if(SKIN_CLASSES, [&](const SkinClass& skin) { return name == skin.name; });
    return found == SKIN_CLASSES.end() ? nullptr : &*found;
}

Colors borderColorsOf(const Style& style)
{
    const QColor color = style.color("borderColor");
    // Without a list, the border shades from its single colour to a shifted one.
    return style.colors("borderColors", {color, ThemeColors::shiftBrightness(color.rgb(), -50)});
}

std::optional<DropShadow> dropShadowOf(const Style& style, double alpha)
{
    // The shadow has to be asked for: any value other than "true", or none, leaves it out.
    if (!style.reads("dropShadowEnabled", "true"))
        return std::nullopt;
    const QString direction = style.text("shadowDirection");
    // Angles run clockwise from the right, so 135 falls to the lower left, 45 to the lower right
    // and 90, for any other direction, straight down. The sign of the distance is dropped, leaving
    // the direction to the angle alone. The blur keeps DropShadow's default.
    return DropShadow{.distance = std::abs(style.number("shadowDistance", 2)),
                      .angle = direction == "left"    ? 135.0
                               : direction == "right" ? 45.0
                                                      : 90.0,
                      .color = withAlpha(style.color("dropShadowColor"), alpha)};
}

} // namespace spincup
