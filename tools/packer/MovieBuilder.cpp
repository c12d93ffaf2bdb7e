/*
 * Walks an expanded movie and files what it finds as named symbols, with placements and scripts
 * kept in the clips. readClip() reaches define() through readChild(), and define() calls
 * readClip() again for nested clips. Drawings are only noted at first, under an empty
 * PictureSymbol; build() has them rendered together at the end and puts the pictures in. A builder
 * serves one movie, since build() moves movie_ out and leaves the sketches behind.
 */
#include "packer/MovieBuilder.h"

#include "packer/Drawing.h"
#include "packer/Expression.h"
#include "packer/Timeline.h"
#include "platform/clips/format/MovieFile.h"

namespace spincup::packer {
namespace {

bool isScript(const QString& element)
{
    return element == "stop" || element == "goto" || element == "send";
}

/// Everything else in a clip is SVG.
bool isMovieElement(const QString& element)
{
    static const QStringList NAMES{"clip", "picture", "field", "sound", "place"};
    return NAMES.contains(element) || isScript(element);
}

QColor colorOf(const Attributes& attributes, const char* name, const QString& fallback)
{
    const QColor color(attributes.text(name, fallback));
    if (!color.isValid())
        throw ArtError("'" + attributes.text(name) + "' is no colour");
    return color;
}

TextSymbol readField(const Attributes& field)
{
    using enum TextSymbol::Align;
    const double size = field.number("size", 16);
    const QSizeF box(field.number("w", 100), field.number("h", size * 1.5));
    const QString align = field.text("anchor", "middle");
    const double left = align == "start" ? 0 : align == "end" ? -box.width() : -box.width() / 2;
    // The origin lies on the anchor, halfway up: size 16 without w and h gives a 100 by 24 box
    // from -50, -12. Without `outline` the width is 0, whatever `edge` says.
    return {.box = {QPointF(left, -box.height() / 2), box},
            .text = field.text("text"),
            .font = field.text("font", "Lilita One"),
            .bold = field.flag("bold"),
            .size = size,
            .align = align == "start" ? LEFT
                     : align == "end" ? RIGHT
                                      : CENTER,
            .color = colorOf(field, "color", "white"),
            .outlineColor = colorOf(field, "outline", "black"),
            .outlineWidth = field.has("outline") ? field.number("edge", size / 10) : 0};
}

} // namespace

MovieData MovieBuilder::build(pugi::xml_node movie)
{
    const Attributes attributes(movie);
    movie_.size = {attributes.number("width"), attributes.number("height")};
    movie_.root = file({}, readClip(movie));

    const std::vector<PictureSymbol> pictures = rasterize(sketches_, folders_.cache);
    // sketchNames_ runs parallel to sketches_, so index i finds the symbol that waits for picture
    // i.
    for (int i = 0; i < sketchNames_.size(); ++i)
        movie_.symbols[sketchNames_[i]] = pictures[i];
    checkMovie(movie_);
    return std::move(movie_);
}

// Neighbouring SVG nodes become one picture, and a movie element ends the run: rect, circle, a
// field without id, path give a picture, the field and another picture, placed in that order.
ClipSymbol MovieBuilder::readClip(pugi::xml_node element)
{
    ClipSymbol clip = readTimeline(element);
    for (pugi::xml_node child = element.first_child(); child;) {
        std::vector<pugi::xml_node> drawn;
        for (; child && !isMovieElement(child.name()); child = child.next_sibling())
            drawn.push_back(child);
        if (!drawn.empty()) {
            clip.placements.push_back({.symbol = defineSketch({plainSvg(drawn, noto_)}, {})});
        } else {
            readChild(child, clip);
            child = child.next_sibling();
        }
    }
    return clip;
}

// An `id` only defines a symbol, for <place> to use by name; without one the element is defined
// and placed at once.
void MovieBuilder::readChild(pugi::xml_node element, ClipSymbol& clip)
{
    const Attributes attributes(element);
    const QString kind = element.name();
    try {
        if (isScript(kind))
            std::ranges::copy(readScripts(element, clip), std::back_inserter(clip.scripts));
        else if (kind == "place")
            clip.placements.push_back(readPlacement(element, attributes.text("symbol"), clip));
        else if (attributes.has("id"))
            define(element);
        else
            clip.placements.push_back(readPlacement(element, define(element), clip));
    } catch (const ArtError& error) {
        throw ArtError(QString("%1\n  in <%2> %3")
                           .arg(error.what(), kind, attributes.text("name", attributes.text("id"))));
    }
}

QString MovieBuilder::define(pugi::xml_node element)
{
    const Attributes attributes(element);
    const QString kind = element.name();
    const QString id = attributes.text("id");
    if (kind == "clip")
        return file(id, readClip(element));
    if (kind == "field")
        return file(id, readField(attributes));
    if (kind == "sound")
        return file(id, readSound(attributes));
    // Only <picture> is left by now.
    const std::vector<pugi::xml_node> drawn(element.begin(), element.end());
    return defineSketch({.svg = plainSvg(drawn, noto_),
                         .box = attributes.rect("box"),
                         .density = attributes.number("density", PictureSymbol::DENSITY)},
                        id);
}

// An unnamed drawing shares the symbol of an equal one, which may have a name; a named drawing
// gets its own.
QString MovieBuilder::defineSketch(Sketch sketch, QString name)
{
    if (const auto same = std::ranges::find(sketches_, sketch); name.isEmpty() && same != sketches_.end())
        return sketchNames_[same - sketches_.begin()];
    sketches_.push_back(std::move(sketch));
    return sketchNames_.emplace_back(file(std::move(name), PictureSymbol()));
}

// Names hold for the whole movie. Symbols are never taken out, so the count gives a new number
// each time.
QString MovieBuilder::file(QString name, Symbol symbol)
{
    if (name.isEmpty())
        name = MovieData::UNNAMED + QString::number(movie_.symbols.size());
    if (!movie_.symbols.emplace(name, std::move(symbol)).second)
        throw ArtError("there are two symbols '" + name + "'");
    return name;
}

// The path is noted before the file is read, and is relative to the output folder, not to the art.
SoundSymbol MovieBuilder::readSound(const Attributes& sound)
{
    return {readFile(filesRead_.emplace_back(folders_.output.absoluteFilePath(sound.text("file"))))};
}

} // namespace spincup::packer
