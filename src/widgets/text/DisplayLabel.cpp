/*
 * Lays out lines of text as glyph outlines and paints them with a rim, a gradient and a shadow.
 * `measure` sets the font and the widest line's width, on which the other size calculations rest,
 * so it has to run before them. `lettering` then turns text, style and item size into plain
 * geometry, and the closure from `painting` carries that along and reads nothing from the item.
 * Widths are measured at the shaping size and scaled to the font's size.
 */
#include "widgets/text/DisplayLabel.h"

#include "platform/runtime/Text.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace spincup {
namespace {

/// Glyphs are shaped at this size and scaled from it, so that no hinting bends them.
constexpr int SHAPING_SIZE = 100;

// As fractions of the font's size:
constexpr double LINE_HEIGHT = 1.15;
// The height of the box that a line is centred by and that its gradient spans.
constexpr double CAP_HEIGHT = 0.7;
constexpr double OUTLINE_WIDTH = 0.11;
constexpr double OUTLINE_DROP = 0.05;
// Room around the block of text for what reaches beyond it.
constexpr double OVERHANG = 0.3;

QFont shapingFont(const QString& family, int weight)
{
    QFont font(family);
    font.setPixelSize(SHAPING_SIZE);
    font.setWeight(QFont::Weight(weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

/// What a painting of the label is made from, worked out on the item's thread, glyph outlines included: a
/// thread that resolves a font holds every other thread's text back meanwhile, and the pool's threads would
/// each resolve their own. The outlines are stroked and filled on any thread.
struct DisplayLabel::Lettering {
    struct Line {
        QPainterPath glyphs; // at the shaping size, on the baseline
        // Its bottom is the baseline and its left is where the first glyph starts. The width stays
        // 0, as only the vertical extent is used.
        QRectF capitals;
        double scale = 1;
        // At 0 no rim is painted.
        double outline = 0;
        double drop = 0;
    };

    std::vector<Line> lines;
    QColor outlineColor;
    Colors colors;
    std::optional<QColor> shadowColor;

    void paint(QPainter& painter) const
    {
        const auto draw = [&](QPainter& target) {
            for (const Line& line : lines)
                paintLine(target, line);
        };
        if (shadowColor)
            DropShadow{.distance = 1, .angle = 90, .color = *shadowColor}.castBy(painter, draw);
        else
            draw(painter);
    }

    void paintLine(QPainter& painter, const Line& line) const
    {
        // Scaled before it is stroked, so that the outline's width is in the item's units and not
        // in those of the shaping size.
        const QPainterPath glyphs =
            QTransform(line.scale, 0, 0, line.scale, line.capitals.left(), line.capitals.bottom())
                .map(line.glyphs);
        if (line.outline > 0) {
            // Stroked once, and filled where it lies and a little below it, in one pass.
            QPainterPathStroker stroker(
                QPen(Qt::black, 2 * line.outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            const QPainterPath rim = stroker.createStroke(glyphs);
            QPainterPath rims = rim.translated(0, line.drop);
            rims.addPath(rim);
            painter.fillPath(rims, outlineColor);
        }
        painter.fillPath(glyphs, Fill{colors}.vertical(line.capitals));
    }
};

DisplayLabel::DisplayLabel(QQuickItem* parent) : StyledPainting("displayWhite", parent)
{
    // These inputs leave the style as it is, so measuring again is enough; a new style name or
    // override goes through `restyle`.
    onChange(this, &DisplayLabel::refresh, &DisplayLabel::textChanged, &DisplayLabel::fontSizeChanged,
             &DisplayLabel::horizontalAlignmentChanged, &DisplayLabel::overflowChanged);
}

void DisplayLabel::measure()
{
    // Set before the loop, because `naturalWidth` measures with it.
    font_ = shapingFont(style().text("fontFamily"), style().whole("fontWeight", QFont::Normal));
    textWidth_ = 0;
    for (const QString& line : lines())
        textWidth_ = std::max(textWidth_, naturalWidth(line));
    // An empty text still splits into one empty line, so it keeps a line's height: at size 24,
    // 27.6 rounded up to 28.
    setImplicitSize(std::ceil(textWidth_), std::ceil(emSize() * LINE_HEIGHT * lines().size()));
}

QString DisplayLabel::appearance() const
{
    if (text_.isEmpty())
        return {};
    // The text comes last, so that a "|" in it cannot shift the other fields. A font size of 0
    // stands for the style's, which the style key covers.
    return concat("text|", styleKey(), "|", fontSize_, "|", horizontalAlignment_, "|", int(overflow_), "|",
                  text_);
}

CachedPainting::Painting DisplayLabel::painting() const
{
    return [lettering = lettering()](QPainter& painter) { lettering.paint(painter); };
}

DisplayLabel::Lettering DisplayLabel::lettering() const
{
    // Without an "outlineColor" this is black but goes unused, since `outlineWidth` is then 0.
    Lettering lettering{.outlineColor = style().color("outlineColor"),
                        .colors = style().colors("color", {Qt::white})};
    if (style().has("labelShadowColor"))
        lettering.shadowColor = style().color("labelShadowColor");
    const double size = emSize() * shrinkage();
    const double step = size * LINE_HEIGHT;
    // The centre of the first line, chosen so that the whole block is centred: two lines with a
    // step of 27.6 in a height of 60 lie at 16.2 and 43.8.
    double middle = (height() - step * (lines().size() - 1)) / 2;
    for (const QString& line : lines()) {
        const double outline = outlineWidth() * shrinkage();
        const double scale = size / SHAPING_SIZE;
        const double lineWidth = naturalWidth(line); // shaping a line costs a while, so it is done once
        const bool isCut = overflow_ == Elide && lineWidth > width();
        // The font measures at the shaping size, so the room left between the outlines is divided
        // by the scale. With a width of 111, an outline of 5.5 and a scale of 0.5, that is 100 /
        // 0.5 = 200.
        const QString shown =
            isCut ? QFontMetricsF(font_).elidedText(line, Qt::ElideRight, (width() - 2 * outline) / scale)
                  : line;
        // A cut line is measured again, since the shortened text is what gets aligned. The outline
        // is added because the width includes it on both sides while the glyphs start inside it.
        const QRectF capitals(alignedX((isCut ? naturalWidth(shown) : lineWidth) * shrinkage()) + outline,
                              middle - size * CAP_HEIGHT / 2, 0, size * CAP_HEIGHT);
        QPainterPath glyphs;
        // With the default odd-even rule, places where glyph contours overlap would be left as
        // holes.
        glyphs.setFillRule(Qt::WindingFill);
        glyphs.addText(0, 0, font_, shown);
        lettering.lines.push_back({.glyphs = glyphs,
                                   .capitals = capitals,
                                   .scale = scale,
                                   .outline = outline,
                                   .drop = size * OUTLINE_DROP});
        middle += step;
    }
    return lettering;
}

QRectF DisplayLabel::paintedArea() const
{
    // Spilling text keeps its full width, and `alignedX` may then be negative: 140 centred in 100
    // starts at -20.
    const double shownWidth = overflow_ == Spill ? textWidth_ : std::min(textWidth_, width());
    const QRectF block(alignedX(shownWidth), (height() - implicitHeight()) / 2, shownWidth, implicitHeight());
    return inset(block, -emSize() * OVERHANG);
}

double DisplayLabel::emSize() const
{
    return fontSize_ > 0 ? fontSize_ : style().number("fontSize", 24);
}

double DisplayLabel::outlineWidth() const
{
    return style().has("outlineColor") ? emSize() * OUTLINE_WIDTH : 0;
}

double DisplayLabel::naturalWidth(const QString& line) const
{
    if (line.isEmpty())
        return 0;
    // An advance of 300 at the shaping size is 150 at size 50, and 161 with an outline of 5.5 on
    // either side.
    return QFontMetricsF(font_).horizontalAdvance(line) * emSize() / SHAPING_SIZE + 2 * outlineWidth();
}

double DisplayLabel::shrinkage() const
{
    // Goes by the widest line, so that all lines shrink alike: 200 in a width of 150 gives 0.75.
    return overflow_ == Shrink && textWidth_ > width() ? width() / textWidth_ : 1;
}

double DisplayLabel::alignedX(double lineWidth) const
{
    switch (horizontalAlignment_) {
    case Qt::AlignRight: return width() - lineWidth;
    case Qt::AlignHCenter: return (width() - lineWidth) / 2;
    default: return 0;
    }
}

} // namespace spincup
