#include "platform/http/Loading.h"

#include "platform/http/Http.h"
#include "platform/storage/Folders.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace spincup {
namespace {

/// A small file can claim a huge picture.
constexpr int MAX_PICTURE_SIDE = 4096;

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

/// JPEG's decoder can leave the detail out. PNG's would let transparent pixels darken their neighbours.
QImage readHalved(QImageReader& reader)
{
    const QSize half = reader.size() / 2;
    if (reader.format() == "jpeg") {
        reader.setScaledSize(half);
        return reader.read();
    }
    QImage whole = reader.read();
    if (whole.isNull())
        return whole;
    whole.convertTo(whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return whole.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    const auto byteAt = [&](qsizetype at) { return static_cast<unsigned char>(bytes[at]); };
    const auto wordAt = [&](qsizetype at) { return (byteAt(at) << 8) | byteAt(at + 1); };
    if (bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() >= 24 && bytes.sliced(12, 4) == "IHDR") {
        const auto longAt = [&](qsizetype at) { return (wordAt(at) << 16) | wordAt(at + 2); };
        return {longAt(16), longAt(20)};
    }
    if (!bytes.startsWith("\xff\xd8"))
        return {};
    // Segments follow, each a marker and its length, up to the frame's header with the size.
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (byteAt(at) != 0xff)
            return {};
        const int marker = byteAt(at + 1);
        if (marker == 0xff) { // padding
            ++at;
            continue;
        }
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame)
            return at + 9 <= bytes.size() ? QSize(wordAt(at + 7), wordAt(at + 5)) : QSize();
        at += 2 + wordAt(at + 2);
    }
    return {};
}

QImage decodePicture(QByteArray bytes, QSizeF enough)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "png" && format != "jpeg" && format != "gif")
        return {};
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (std::max(size.width(), size.height()) > MAX_PICTURE_SIDE)
        return {};
    const bool hasTwice = !enough.isEmpty() && size.width() + 1 >= 2 * enough.width() &&
                          size.height() + 1 >= 2 * enough.height();
    return hasTwice ? readHalved(reader) : reader.read();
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
