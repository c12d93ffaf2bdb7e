/*
 * Expands one source and packs what it holds: each element under `<art>`, or a lone `<svg>` root.
 * Movies and copied files are written as soon as they are met, while drawings are only queued as
 * sketches, so that writePictures can have them all rendered together at the end. The queue is not
 * emptied afterwards, so a Packer serves one source, and filesRead is complete only once pack has
 * returned.
 */
#include "packer/Packer.h"

#include "packer/Drawing.h"
#include "packer/MovieBuilder.h"
#include "platform/clips/format/MovieFile.h"

namespace spincup::packer {
namespace {

constexpr auto COMMON_TEMPLATES = "shared/drawing.xml";

/// "a/b.svg" gives "a/b.png", and "a/b.jpg.svg" gives "a/b.jpg".
QString pictureFileOf(const QString& source)
{
    // Drops only the last suffix: "a/b.c.svg" gives "a/b.c.png".
    const QString stem = source.section('.', 0, -2);
    return stem.endsWith(".jpg") ? stem : stem + ".png";
}

} // namespace

Packer::Packer(Folders folders) : folders_(std::move(folders)), expander_(folders_.art), noto_(folders_.art)
{
    expander_.include(COMMON_TEMPLATES);
}

void Packer::pack(const QString& source)
{
    const pugi::xml_document document = expander_.expand(source);
    if (const pugi::xml_node svg = document.child("svg"))
        addPicture(svg, pictureFileOf(source));
    // Without an `<art>` root the child is a null node, which has no children, so the loop does
    // nothing.
    for (const pugi::xml_node element : document.child("art"))
        packElement(element, Attributes(element).text("file"));
    writePictures();
}

void Packer::packElement(pugi::xml_node element, const QString& file)
{
    const QString kind = element.name();
    if (file.isEmpty())
        throw ArtError("<" + kind + "> names no file");
    if (kind == "svg")
        addPicture(element, file);
    else if (kind == "movie")
        writeMovie(element, file);
    else if (kind == "copy")
        writeFile(folders_.output.filePath(file),
                  readFile(filesRead_.emplace_back(
                      folders_.art.absoluteFilePath(Attributes(element).text("from")))));
    else
        throw ArtError("<" + kind + "> is nothing that can be packed");
}

void Packer::addPicture(pugi::xml_node svg, const QString& file)
{
    const Attributes attributes(svg);
    const QRectF box = attributes.rect("viewBox").value_or(
        QRectF(0, 0, attributes.number("width"), attributes.number("height")));
    if (box.isEmpty())
        throw ArtError(file + " needs a width and a height, or a viewBox");
    // A width beside a viewBox sets the resolution: width 200 on a viewBox 100 wide doubles the
    // density. Without a width the factor is 1.
    const double density = PictureSymbol::DENSITY * attributes.number("width", box.width()) / box.width();

    // As a group, the element still hands its presentation attributes down.
    svg.set_name("g");
    sketches_.push_back({plainSvg({&svg, 1}, noto_), box,
                         file.endsWith(".jpg") ? Sketch::Format::JPEG : Sketch::Format::PNG, density});
    // Runs parallel to sketches_: writePictures pairs the two by index.
    sketchFiles_.append(file);
}

void Packer::writeMovie(pugi::xml_node movie, const QString& file)
{
    MovieBuilder builder(folders_, noto_);
    writeFile(folders_.output.filePath(file), encodeMovie(builder.build(movie)));
    filesRead_ += builder.filesRead();
}

void Packer::writePictures()
{
    const std::vector<PictureSymbol> pictures = rasterize(sketches_, folders_.cache);
    for (int i = 0; i < sketchFiles_.size(); ++i)
        writeFile(folders_.output.filePath(sketchFiles_[i]), pictures[i].encoded);
}

} // namespace spincup::packer
