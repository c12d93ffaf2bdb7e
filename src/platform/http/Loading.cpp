#include "platform/http/Loading.h"

#include "platform/http/Http.h"
#include "platform/storage/Folders.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <png.h>

#include <cstring>
#include <vector>

namespace spincup {
namespace {

/// A small file can claim a huge picture.
constexpr int MAX_PICTURE_SIDE = 4096;

constexpr QByteArrayView PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

struct BigEndian {
    QByteArrayView bytes;

    int byte(qsizetype at) const { return static_cast<unsigned char>(bytes[at]); }
    int word(qsizetype at) const { return (byte(at) << 8) | byte(at + 1); }
    int longWord(qsizetype at) const { return int((unsigned(word(at)) << 16) | unsigned(word(at + 2))); }
};

/// Where the first segment of a JPEG whose marker is `wanted` begins: -1 if there is none before the data.
qsizetype jpegSegment(QByteArrayView bytes, const std::function<bool(int marker)>& wanted)
{
    if (!bytes.startsWith("\xff\xd8"))
        return -1;
    const BigEndian read{bytes};
    // Segments follow, each a marker and its length.
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (read.byte(at) != 0xff)
            return -1;
        const int marker = read.byte(at + 1);
        if (marker == 0xff) { // padding
            ++at;
            continue;
        }
        if (wanted(marker))
            return at;
        at += 2 + read.word(at + 2);
    }
    return -1;
}

/// JPEG's decoder makes up what is cut off and warns of it. A PNG that is cut off fails in `readPng`.
bool isWhole(QByteArrayView bytes, const QByteArray& format)
{
    if (format != "jpeg")
        return true;
    // Past the first scan's header, only the end of the picture is marked so.
    const qsizetype scan = jpegSegment(bytes, [](int marker) { return marker == 0xda; });
    return scan >= 0 && bytes.indexOf("\xff\xd9", scan) >= 0;
}

LoadedData readFile(const QString& address)
{
    const OptionalText path = Folders::getInstance().localPath(address);
    if (!path || path->isEmpty())
        return {.errorText = "The address is not one that may be loaded"};
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return {.errorText = concat("Cannot read ", *path, ": ", file.errorString())};
    return {.bytes = file.readAll()};
}

void fetch(const QString& url, const QObject* owner, DataCallback callback)
{
    Http::get(url, owner, [callback = std::move(callback)](const HttpReply& reply) {
        callback({reply.ok() ? reply.body : QByteArray(), reply.errorText});
    });
}

bool hasTwice(QSize size, QSizeF enough)
{
    return !enough.isEmpty() && size.width() + 1 >= 2 * enough.width() &&
           size.height() + 1 >= 2 * enough.height();
}

/// Scaled premultiplied, or transparent pixels would darken their neighbours.
QImage halved(QImage whole)
{
    if (whole.isNull())
        return whole;
    whole.convertTo(QImage::Format_ARGB32_Premultiplied);
    return whole.scaled(whole.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// Qt's PNG reader leaves libpng's own error handler in place, which prints to the console whatever is wrong
/// with a file. These keep it quiet: an error gives up on the picture, and a warning is no reason to.
[[noreturn]] void givesUp(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}
void goesOn(png_structp /*png*/, png_const_charp /*message*/) {}

struct PngSource {
    QByteArrayView bytes;
    qsizetype at = 0;
};

void readSource(png_structp png, png_bytep data, std::size_t size)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (std::size_t(source->bytes.size() - source->at) < size)
        png_error(png, "The file ends early");
    std::memcpy(data, source->bytes.data() + source->at, size);
    source->at += qsizetype(size);
}

/// Reads the header, and asks for eight-bit pixels in QImage's ARGB32 order whatever the file holds. False if
/// the file is no usable PNG. Nothing here may need destroying, as an error jumps out of it.
bool readPngHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    if (std::max(png_get_image_width(png, info), png_get_image_height(png, info)) >
        unsigned(MAX_PICTURE_SIDE))
        return false;
    const int type = png_get_color_type(png, info);
    png_set_expand(png);
    png_set_scale_16(png);
    if (!(type & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        png_set_bgr(png);
    else
        png_set_swap_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return png_get_rowbytes(png, info) == 4 * std::size_t(png_get_image_width(png, info));
}

bool readPngRows(png_structp png, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

QImage readPng(QByteArrayView bytes)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, givesUp, goesOn);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{bytes};
    QImage image;
    if (info) {
        png_set_read_fn(png, &source, readSource);
        if (readPngHeader(png, info))
            image = QImage(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)),
                           QImage::Format_ARGB32);
    }
    std::vector<png_bytep> rows(std::size_t(std::max(image.height(), 0)));
    for (int y = 0; y < image.height(); ++y)
        rows[std::size_t(y)] = image.scanLine(y);
    if (!image.isNull() && !readPngRows(png, rows.data()))
        image = {};
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

/// JPEG's decoder can leave the detail out.
QImage readHalved(QImageReader& reader)
{
    if (reader.format() != "jpeg")
        return halved(reader.read());
    reader.setScaledSize(reader.size() / 2);
    return reader.read();
}

LoadedPicture toPicture(const LoadedData& data)
{
    if (!data.ok())
        return {{}, LoadedPicture::Error::NOT_LOADED, data.errorText};
    const QImage image = decodePicture(data.bytes);
    if (image.isNull())
        return {{}, LoadedPicture::Error::NOT_A_PICTURE, "The content is no usable picture"};
    return {image};
}

DataCallback decodingFor(PictureCallback callback)
{
    return [callback = std::move(callback)](const LoadedData& data) { callback(toPicture(data)); };
}

} // namespace

QSize encodedPictureSize(QByteArrayView bytes)
{
    const BigEndian read{bytes};
    if (bytes.startsWith(PNG_SIGNATURE) && bytes.size() >= 24 && bytes.sliced(12, 4) == "IHDR")
        return {read.longWord(16), read.longWord(20)};
    const qsizetype frame = jpegSegment(bytes, [](int marker) {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    });
    return frame >= 0 && frame + 9 <= bytes.size() ? QSize(read.word(frame + 7), read.word(frame + 5))
                                                   : QSize();
}

QImage decodePicture(QByteArray bytes, QSizeF enough)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if ((format != "png" && format != "jpeg" && format != "gif") || !isWhole(bytes, format))
        return {};
    QImage image;
    if (format == "png") {
        image = readPng(bytes);
        if (hasTwice(image.size(), enough))
            image = halved(std::move(image));
    } else {
        QImageReader reader(&buffer, format);
        const QSize size = reader.size();
        if (std::max(size.width(), size.height()) > MAX_PICTURE_SIDE)
            return {};
        image = hasTwice(size, enough) ? readHalved(reader) : reader.read();
    }
    // Qt scales some of the other formats wrongly or not at all, and painting converts them each time.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return image;
}

void loadData(const QString& address, const QObject* owner, DataCallback callback)
{
    if (Http::isWebAddress(address))
        fetch(address, owner, std::move(callback));
    else
        scheduler().post(owner, [address, callback = std::move(callback)] { callback(readFile(address)); });
}

void loadPicture(const QString& address, const QObject* owner, PictureCallback callback)
{
    loadData(address, owner, decodingFor(std::move(callback)));
}

void loadWebPicture(const QString& url, const QObject* owner, PictureCallback callback)
{
    fetch(url, owner, decodingFor(std::move(callback)));
}

} // namespace spincup
