#include "widgets/text/DisplayLabel.h"

#include "platform/runtime/Text.h"

#include <QFontMetricsF>

namespace spincup {
namespace {

/// Glyphs are shaped at this size and scaled from it, so that no hinting bends them.
constexpr int SHAPING_SIZE = 100;

// As fractions of the font's size:
constexpr double LINE_HEIGHT = 1.15;
constexpr double CAP_HEIGHT = 0.7;
constexpr double OUTLINE_WIDTH = 0.11;
constexpr double OUTLINE_DROP = 0.05;
constexpr double OVERHANG = 0.3;

} // namespace

DisplayLabel::DisplayLabel(QQuickItem* parent) : StyledPainting("displayWhite", parent)
{
    onChange(this, &DisplayLabel::refresh, &DisplayLabel::textChanged, &DisplayLabel::fontSizeChanged,
             &DisplayLabel::horizontalAlignmentChanged, &DisplayLabel::overflowChanged);
}

void DisplayLabel::measure()
{
    font_ = QFont(style().text("fontFamily"));
    font_.setPixelSize(SHAPING_SIZE);
    font_.setWeight(QFont::Weight(style().whole("fontWeight", QFont::Normal)));
    font_.setHintingPreference(QFont::PreferNoHinting);
    textWidth_ = 0;
    for (const QString& line : lines())
        textWidth_ = std::max(textWidth_, naturalWidth(line));
    setImplicitSize(std::ceil(textWidth_), std::ceil(emSize() * LINE_HEIGHT * lines().size()));
}

QString DisplayLabel::appearance() const
{
    if (text_.isEmpty())
        return {};
    return concat("text|", styleKey(), "|", fontSize_, "|", horizontalAlignment_, "|", int(overflow_), "|",
                  text_);
}

void DisplayLabel::paint(QPainter& painter) const
{
    const auto draw = [this](QPainter& target) {
        const double step = emSize() * LINE_HEIGHT * shrinkage();
        double middle = (height() - step * (lines().size() - 1)) / 2;
        for (const QString& line : lines())
            paintLine(target, line, std::exchange(middle, middle + step));
    };
    if (style().has("labelShadowColor"))
        DropShadow{.distance = 1, .angle = 90, .color = style().color("labelShadowColor")}.castBy(painter,
                                                                                                  draw);
    else
        draw(painter);
}

void DisplayLabel::paintLine(QPainter& painter, const QString& line, double middle) const
{
    const double size = emSize() * shrinkage();
    const double outline = outlineWidth() * shrinkage();
    const double scale = size / SHAPING_SIZE;
    const bool isCut = overflow_ == Elide && naturalWidth(line) > width();
    const QString shown =
        isCut ? QFontMetricsF(font_).elidedText(line, Qt::ElideRight, (width() - 2 * outline) / scale) : line;
    const QRectF capitals(alignedX(naturalWidth(shown) * shrinkage()) + outline,
                          middle - size * CAP_HEIGHT / 2, 0, size * CAP_HEIGHT);

    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(0, 0, font_, shown);
    glyphs = QTransform(scale, 0, 0, scale, capitals.left(), capitals.bottom()).map(glyphs);
    if (outline > 0) {
        const QPen pen(style().color("outlineColor"), 2 * outline, Qt::SolidLine, Qt::RoundCap,
                       Qt::RoundJoin);
        painter.strokePath(glyphs.translated(0, size * OUTLINE_DROP), pen);
        painter.strokePath(glyphs, pen);
    }
    painter.fillPath(glyphs, Fill{style().colors("color", {Qt::white})}.vertical(capitals));
}

QRectF DisplayLabel::paintedArea() const
{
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
    return QFontMetricsF(font_).horizontalAdvance(line) * emSize() / SHAPING_SIZE + 2 * outlineWidth();
}

double DisplayLabel::shrinkage() const
{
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
