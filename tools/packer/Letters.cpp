/*
 * Turns a line of text into SVG path data. Outlines are taken from a large font, set about the
 * origin, scaled, then bent, then moved to x and y. The order counts: the bend works around the
 * origin, and its radius is in final units, not those of the font.
 */
#include "packer/Letters.h"

#include "packer/Expression.h"
#include "packer/Folders.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

namespace spincup::packer {
namespace {

/// Glyphs are taken at this size and scaled, so that no hinting or rounding shows.
constexpr int MASTER_SIZE = 512;

QFont masterFont(const Attributes& letters, double scale)
{
    const QString family = letters.text("font", "Lilita One");
    if (!QFontDatabase::hasFamily(family))
        throw ArtError("there is no font '" + family + "', only " + QFontDatabase::families().join(", "));
    QFont font(family);
    font.setPixelSize(MASTER_SIZE);
    font.setWeight(static_cast<QFont::Weight>(qRound(letters.number("weight", QFont::Normal))));
    font.setHintingPreference(QFont::PreferNoHinting);
    // The scale is applied later, so spacing is divided by it here: 2 at size 32 has scale .0625
    // and becomes 32.
    font.setLetterSpacing(QFont::AbsoluteSpacing, letters.number("spacing") / scale);
    return font;
}

QPainterPath outlineOf(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

/// Bends the path around a centre that lies `radius` below the origin.
void bend(QPainterPath& path, double radius)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        // x turns into a length along the arc and the origin stays put; a negative radius puts the
        // centre above and lifts the ends.
        const double angle = path.elementAt(i).x / radius;
        const double distance = radius - path.elementAt(i).y;
        path.setElementPositionAt(i, distance * std::sin(angle), radius - distance * std::cos(angle));
    }
}

QString pathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A curve comes as three elements, so its last two points follow `C` with a blank only. A
        // move closes the shape before it.
        const char* command = element.isMoveTo()    ? (i == 0 ? "M" : "ZM")
                              : element.isLineTo()  ? "L"
                              : element.isCurveTo() ? "C"
                                                    : " ";
        data += command + QString::number(element.x, 'f', 2) + ' ' + QString::number(element.y, 'f', 2);
    }
    return data.isEmpty() ? data : data + 'Z';
}

} // namespace

QString lettersPath(const Attributes& letters)
{
    double scale = letters.number("size", 32) / MASTER_SIZE;
    const QFont font = masterFont(letters, scale);
    QPainterPath path = outlineOf(letters.text("text"), font);
    const QRectF ink = path.boundingRect();
    // `fit` only shrinks: an ink width of 2000 and a fit of 100 lower a scale of .0625 to .05.
    if (letters.has("fit") && ink.width() > 0)
        scale = std::min(scale, letters.number("fit") / ink.width());

    const QString anchor = letters.text("anchor", "middle");
    const double anchorX = anchor == "start" ? ink.left() : anchor == "end" ? ink.right() : ink.center().x();
    // The height of an H sets the middle, so descenders do not shift the line.
    path.translate(-anchorX, -outlineOf("H", font).boundingRect().center().y());
    path = QTransform::fromScale(scale, scale).map(path);
    if (const double radius = letters.number("arc"); radius != 0)
        bend(path, radius);
    return pathData(path.translated(letters.number("x"), letters.number("y")));
}

} // namespace spincup::packer
