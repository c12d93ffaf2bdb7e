/*
 * Turns SVG sketches into encoded pictures on a pool of threads, taking each from the cache folder
 * if one with the same key is there. Otherwise draw has librsvg paint the sketch into a QImage and
 * encodes that as PNG or JPEG. A sketch without a box is first measured, then rendered with a
 * margin and cut to the pixels that were drawn on. Failures in a task travel through its future
 * and are thrown again from rasterize.
 */
#include "packer/Rasterizer.h"

#include "packer/Folders.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QThreadPool>

#include <future>

#include <png.h>

// GLib has members of this name.
#undef signals
#include <librsvg/rsvg.h>

namespace spincup::packer {
namespace {

/// Part of every cache key: raise it when the same sketch is to give another picture.
constexpr int RENDERING_VERSION = 2;
// Not part of the cache key, as is the limit below: after a change to either, cached pictures stay
// as they are until RENDERING_VERSION is raised.
constexpr int JPEG_QUALITY = 90;
// Compared with the pixels in memory, not with the encoded file. At four bytes each, 400 by 250
// pixels just reach the limit and still count as small.
constexpr qsizetype LARGE_PICTURE_BYTES = 400'000;
/// Filters draw beyond the ink that the renderer measures.
constexpr QMarginsF FILTER_MARGINS(32, 32, 32, 32);
constexpr QRectF MEASURING_BOX(-2048, -2048, 4096, 4096);
/// Measuring makes layers as large as its viewport, so it is done in miniature.
constexpr double MEASURING_SCALE = 1.0 / 32;

// The release function is part of the type, so a handle is no larger than a pointer. As with any
// unique_ptr, null is not released.
template <typename T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// `error` is a reference because callers pass the call that sets it as the first argument. A
// pointer taken by value could be copied before that call has run, and the message would be lost.
void check(bool succeeded, GError* const& error)
{
    if (succeeded)
        return;
    const Handle<GError, g_error_free> owned(error);
    throw ArtError(error ? error->message : "the SVG cannot be rendered");
}

// Wraps the content in a root element whose viewBox is `box`, so that the box fills whatever
// viewport is rendered to. Pixel sizes are rounded, so the viewport can differ slightly in shape
// from the box; `preserveAspectRatio="none"` stretches over that difference instead of leaving a
// gap at the edge.
Handle<RsvgHandle, g_object_unref> parse(const QByteArray& content, const QRectF& box)
{
    const QString head =
        QString(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                R"( preserveAspectRatio="none" viewBox="%1 %2 %3 %4">)")
            .arg(box.x())
            .arg(box.y())
            .arg(box.width())
            .arg(box.height());
    const QByteArray svg = head.toUtf8() + content + "</svg>";
    GError* error = nullptr;
    Handle<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    check(handle != nullptr, error);
    return handle;
}

QRectF inkOf(const QByteArray& content)
{
    // 4096 units at 1/32 make a viewport of 128 by 128.
    const RsvgRectangle viewport{0, 0, MEASURING_BOX.width() * MEASURING_SCALE,
                                 MEASURING_BOX.height() * MEASURING_SCALE};
    RsvgRectangle ink{};
    GError* error = nullptr;
    check(rsvg_handle_get_geometry_for_layer(parse(content, MEASURING_BOX).get(), nullptr, &viewport, &ink,
                                             nullptr, &error),
          error);
    // Back to design units: ink at 60 in the miniature lies at 60 * 32 - 2048 = -128, and a width
    // of 8 there is 256.
    return {MEASURING_BOX.topLeft() + QPointF(ink.x, ink.y) / MEASURING_SCALE,
            QSizeF(ink.width, ink.height) / MEASURING_SCALE};
}

QImage render(const QByteArray& content, const QRectF& box, double density)
{
    QImage image((box.size() * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A box that rounds to zero pixels in either direction ends here.
    if (image.isNull())
        throw ArtError("a picture has no size");
    // A new QImage holds arbitrary memory, and the SVG is painted over what is there.
    image.fill(Qt::transparent);
    // Cairo paints straight into the memory of the image, so nothing is copied back. This needs
    // the same pixel layout on both sides, premultiplied 32-bit ARGB, and the image's own line
    // length.
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                            static_cast<int>(image.bytesPerLine())));
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, 1.0 * image.width(), 1.0 * image.height()};
    GError* error = nullptr;
    check(rsvg_handle_render_document(parse(content, box).get(), canvas.get(), &viewport, &error), error);
    return image;
}

/// Calls `visit` with the number and the alpha values of each row.
void forEachAlphaRow(const QImage& image, const std::function<void(int, std::string_view)>& visit)
{
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    for (int y = 0; y < alpha.height(); ++y)
        visit(y, {reinterpret_cast<const char*>(alpha.constScanLine(y)),
                  static_cast<std::size_t>(alpha.width())});
}

/// The pixels that are drawn on, with a clear rim so that turned edges stay smooth.
QRect drawnArea(const QImage& image)
{
    QRect area;
    forEachAlphaRow(image, [&](int y, std::string_view row) {
        if (const auto left = row.find_first_not_of('\0'); left != row.npos)
            area |= QRect(QPoint(static_cast<int>(left), y),
                          QPoint(static_cast<int>(row.find_last_not_of('\0')), y));
    });
    // The rim may reach past the image, where QImage::copy fills in transparent pixels. If nothing
    // is drawn, the empty rectangle grows to 2 by 2 pixels, so there is still a picture to encode.
    return area.adjusted(-1, -1, 1, 1);
}

bool isOpaque(const QImage& image)
{
    bool opaque = true;
    forEachAlphaRow(image, [&](int, std::string_view row) {
        // Once a row has failed, the `&&` spares the search through those that follow.
        opaque = opaque && row.find_first_not_of('\xff') == row.npos;
    });
    return opaque;
}

/// Each row is stored as its difference from the pixel to the left. Adaptive filtering, the usual choice,
/// saves a few per cent of the file but takes its decoder three times as long.
QByteArray encodePng(const QImage& image)
{
    // PNG stores colours that are not premultiplied, in the byte order R, G, B, A. This format has
    // that order on every machine.
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back to this setjmp, which then returns nonzero. So a
    // failure in any call below also ends in this block, where the structs are freed.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ArtError("a picture cannot be encoded");
    }
    png_set_write_fn(
        png, &encoded,
        [](png_structp writer, png_bytep data, size_t length) {
            static_cast<QByteArray*>(png_get_io_ptr(writer))
                ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < pixels.height(); ++y)
        png_write_row(png, pixels.constScanLine(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return encoded;
}

QByteArray encode(const QImage& image, Sketch::Format format)
{
    // The alpha of all pixels is looked through only if the format leaves the choice open and the
    // picture is large.
    const bool jpeg =
        format == Sketch::Format::JPEG ||
        (format == Sketch::Format::SMALLEST && image.sizeInBytes() > LARGE_PICTURE_BYTES && isOpaque(image));
    if (!jpeg)
        return encodePng(image);
    QBuffer buffer;
    if (!image.save(&buffer, "JPEG", JPEG_QUALITY))
        throw ArtError("a picture cannot be encoded");
    return buffer.data();
}

PictureSymbol draw(const Sketch& sketch)
{
    if (sketch.box)
        return {*sketch.box, encode(render(sketch.svg, *sketch.box, sketch.density), sketch.format)};

    // The margin also gives a sketch without ink an area that can be rendered.
    const QRectF box = (inkOf(sketch.svg) + FILTER_MARGINS).toAlignedRect();
    const QImage image = render(sketch.svg, box, sketch.density);
    const QRectF area = drawnArea(image);
    // From pixels back to design units, so that the cut picture stays where it was drawn: with the
    // box starting at -40 and a density of 2, ink from pixel 10 on starts at -40 + 10 / 2 = -35.
    return {{box.topLeft() + area.topLeft() / sketch.density, area.size() / sketch.density},
            encode(image.copy(area.toRect()), sketch.format)};
}

QByteArray serialized(const auto&... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

PictureSymbol drawOrRecall(const Sketch& sketch, const QDir& cache)
{
    // Whatever changes the picture has to be in the key, so a new field of Sketch belongs here
    // too. Without it, two sketches that differ only there would share one cached picture.
    const QByteArray key = serialized(RENDERING_VERSION, sketch.svg, sketch.box.value_or(QRectF()),
                                      sketch.format, sketch.density);
    const QString path = cache.filePath(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    PictureSymbol picture;
    if (QFile::exists(path)) {
        // Reads the fields in the order in which the branch below writes them. A change to that
        // order or to the fields makes existing cache files unreadable, unless RENDERING_VERSION
        // moves on.
        QDataStream stream(readFile(path));
        stream >> picture.bounds >> picture.encoded;
    } else {
        picture = draw(sketch);
        writeFile(path, serialized(picture.bounds, picture.encoded));
    }
    return picture;
}

} // namespace

std::vector<PictureSymbol> rasterize(const std::vector<Sketch>& sketches, const QDir& cache)
{
    // All tasks are in place before the first one starts. The threads hold references into this
    // vector, and adding to it could move its elements.
    std::vector<std::packaged_task<PictureSymbol()>> tasks;
    std::vector<std::future<PictureSymbol>> results;
    for (const Sketch& sketch : sketches)
        results.push_back(tasks.emplace_back([&] { return drawOrRecall(sketch, cache); }).get_future());

    // Declared after the tasks and so destroyed before them. Its destructor waits for the running
    // work, so even when a result throws below, no thread is left using `tasks` or `sketches`.
    QThreadPool pool;
    for (auto& task : tasks)
        pool.start([&task] { task(); });

    std::vector<PictureSymbol> pictures;
    // Waiting in the order of the sketches keeps the pictures in that order, whichever is done
    // first. If several fail, the error of the first in the list is thrown.
    for (auto& result : results)
        pictures.push_back(result.get());
    return pictures;
}

} // namespace spincup::packer
