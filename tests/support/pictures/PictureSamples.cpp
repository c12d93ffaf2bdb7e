/*
 * Makes or reads small two-coloured picture files, breaks some of them, and paints what
 * SmoothImage shows of a source. encodePng asks a sample function for the channel values, rowsOf
 * packs them into rows, and pngChunk wraps header, extras and compressed rows with lengths and
 * checksums. pictureSamples pairs each file with the colours expected left and right, or with none
 * where nothing should show, for comparison with the image from paintShown.
 */
#include "support/pictures/PictureSamples.h"

#include "widgets/pictures/SmoothImage.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace spincup {
namespace {

constexpr int WIDTH = 24;
constexpr int HEIGHT = 16;

const QColor RED(0xe0, 0x30, 0x20);
const QColor BLUE(0x20, 0x40, 0xd0);
const QColor GREEN(0x20, 0xc0, 0x40);
const QColor CLEAR(0, 0, 0, 0);

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

/// The rows of the pixels from `(x0, y0)` on, `dx` and `dy` apart, each after a filter byte of none.
QByteArray rowsOf(const PngLayout& layout, const auto& sample, int x0, int y0, int dx, int dy)
{
    QByteArray rows;
    // An interlace pass without columns must add nothing, not even filter bytes. Rows out of range
    // are left out by the loop itself.
    if (x0 >= layout.width)
        return rows;
    for (int y = y0; y < layout.height; y += dy) {
        rows += '\0';
        unsigned bits = 0;
        int count = 0;
        for (int x = x0; x < layout.width; x += dx) {
            for (int k = 0; k < layout.channels; ++k) {
                const int value = sample(x, y, k);
                if (layout.bitDepth == 16) {
                    rows += char(value >> 8);
                    rows += char(value);
                    continue;
                }
                // Packs the leftmost sample into the highest bits, so bitDepth must divide 8, and
                // a value must fit its depth or it spills into its neighbours. A one-bit row of 12
                // zeros and 12 ones becomes 00 0f ff.
                bits = (bits << layout.bitDepth) | unsigned(value);
                count += layout.bitDepth;
                if (count == 8) {
                    rows += char(bits);
                    bits = count = 0;
                }
            }
        }
        // Rows start on a whole byte, so leftover bits move to the top: 101 becomes 10100000.
        if (count > 0)
            rows += char(bits << (8 - count));
    }
    return rows;
}

QByteArray deflated(const QByteArray& raw)
{
    uLongf size = compressBound(raw.size());
    QByteArray packed(qsizetype(size), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             raw.size());
    packed.truncate(qsizetype(size));
    return packed;
}

QByteArray header(int width, int height, int bitDepth, int colourType, bool interlaced)
{
    // 13 bytes, as IHDR requires. The two zeros are the compression and filter methods, for which
    // PNG defines no other value.
    return bigEndian(width) + bigEndian(height) + char(bitDepth) + char(colourType) + '\0' + '\0' +
           char(interlaced);
}

QByteArray palette(std::initializer_list<QColor> colours)
{
    QByteArray entries;
    for (const QColor& colour : colours)
        entries.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    // The type comes first because encodePng splits it off the extras.
    return "PLTE" + entries;
}

/// Two halves, in samples.
auto halves(std::initializer_list<int> left, std::initializer_list<int> right)
{
    return [left = std::vector(left), right = std::vector(right)](int x, int, int k) {
        return x < WIDTH / 2 ? left[k] : right[k];
    };
}

QByteArray twoColourJpeg()
{
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    image.fill(RED);
    // The temporary painter ends with this statement, so the image is complete before it is
    // written.
    QPainter(&image).fillRect(WIDTH / 2, 0, WIDTH / 2, HEIGHT, BLUE);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return file.data();
}

QByteArray resource(const QString& name)
{
    QFile file(":/pictures/" + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

class ShownPicture final : public SmoothImage {
public:
    ShownPicture()
    {
        // The QML engine makes these two calls for items it creates; an item made in C++ needs
        // them by hand.
        classBegin();
        componentComplete();
    }

    using SmoothImage::painting;
};

} // namespace

QByteArray pngChunk(QByteArrayView type, QByteArrayView data)
{
    // The checksum covers type and data, the length the data alone. An empty IEND thus has length
    // 0 but takes 12 bytes.
    const QByteArray body = type.toByteArray() + data.toByteArray();
    const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(data.size()) + body + bigEndian(quint32(checksum));
}

QByteArray encodePng(const PngLayout& layout, const std::function<int(int, int, int)>& sample)
{
    // Each pass is first column, first row, column step and row step.
    static constexpr int ADAM7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                        {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    QByteArray raw;
    if (layout.interlaced) {
        for (const auto& pass : ADAM7)
            raw += rowsOf(layout, sample, pass[0], pass[1], pass[2], pass[3]);
    } else {
        raw = rowsOf(layout, sample, 0, 0, 1, 1);
    }
    QByteArray file("\x89PNG\r\n\x1a\n");
    file += pngChunk(
        "IHDR", header(layout.width, layout.height, layout.bitDepth, layout.colourType, layout.interlaced));
    for (const QByteArray& extra : layout.extras)
        file += pngChunk(extra.first(4), extra.sliced(4));
    return file + pngChunk("IDAT", deflated(raw)) + pngChunk("IEND", {});
}

QList<PictureSample> pictureSamples()
{
    const QByteArray onePalette = palette({RED, BLUE});
    // The halves use entries 1 and 2. The tRNS bytes ff ff 00 leave entry 1 opaque and make entry
    // 2 clear.
    const QByteArray eightPalette = palette({Qt::white, GREEN, BLUE});
    const QByteArray paletted = encodePng(
        {.bitDepth = 8, .colourType = 3, .channels = 1, .extras = {eightPalette}}, halves({1}, {2}));
    const QByteArray rgb = encodePng({}, halves({0xe0, 0x30, 0x20}, {0x20, 0x40, 0xd0}));
    const QByteArray jpeg = twoColourJpeg();

    // Whole, and with sound checksums, but what should be compressed rows is not.
    const QByteArray garbled = rgb.first(33) + pngChunk("IDAT", QByteArray(64, 'x')) + pngChunk("IEND", {});
    QByteArray huge = rgb;
    // Width and height follow 8 signature bytes, 4 of length and 4 of type. The whole 25-byte IHDR
    // chunk is then rebuilt, because its old checksum would no longer match the new size.
    huge.replace(16, 8, bigEndian(30'000) + bigEndian(30'000));
    huge.replace(8, 25, pngChunk("IHDR", huge.sliced(16, 13)));

    // Sixteen-bit samples repeat their byte, as in 0xe0e0, so that narrowing to eight bits gives
    // the expected 0xe0 exactly.
    return {
        {"one-bit.png",
         encodePng({.bitDepth = 1, .colourType = 3, .channels = 1, .extras = {onePalette}}, halves({0}, {1})),
         std::pair(RED, BLUE)},
        {"palette.png", paletted, std::pair(GREEN, BLUE)},
        {"palette-transparent.png",
         encodePng({.bitDepth = 8,
                    .colourType = 3,
                    .channels = 1,
                    .extras = {eightPalette, "tRNS" + QByteArray("\xff\xff\x00", 3)}},
                   halves({1}, {2})),
         std::pair(GREEN, CLEAR)},
        {"gray.png", encodePng({.colourType = 0, .channels = 1}, halves({0x40}, {0xc0})),
         std::pair(QColor(0x40, 0x40, 0x40), QColor(0xc0, 0xc0, 0xc0))},
        {"gray-alpha.png", encodePng({.colourType = 4, .channels = 2}, halves({0x80, 0xff}, {0xff, 0x80})),
         std::pair(QColor(0x80, 0x80, 0x80), QColor(0xff, 0xff, 0xff, 0x80))},
        {"sixteen-bits.png",
         encodePng({.bitDepth = 16, .colourType = 6, .channels = 4},
                   halves({0xe0e0, 0x3030, 0x2020, 0xffff}, {0x2020, 0x4040, 0xd0d0, 0x8080})),
         std::pair(RED, QColor(0x20, 0x40, 0xd0, 0x80))},
        {"interlaced.png", encodePng({.interlaced = true}, halves({0xe0, 0x30, 0x20}, {0x20, 0x40, 0xd0})),
         std::pair(RED, BLUE)},
        {"progressive.jpg", jpeg, std::pair(RED, BLUE)},
        {"cmyk.jpg", resource("cmyk.jpg"), std::pair(RED, BLUE)},
        {"frames.gif", resource("frames.gif"), std::pair(GREEN, CLEAR)},
        {"png-named.jpg", rgb, std::pair(RED, BLUE)},
        {"truncated.png", paletted.first(paletted.size() / 2), std::nullopt},
        {"truncated.jpg", jpeg.first(jpeg.size() / 2), std::nullopt},
        {"garbled.png", garbled, std::nullopt},
        {"empty.png", {}, std::nullopt},
        {"huge.png", huge, std::nullopt},
    };
}

QImage paintShown(const QVariant& source, double scale, QSizeF within)
{
    ShownPicture item;
    item.setSource(source);
    // Asked straight after setSource, so a source that hasn't loaded by then gives a null image.
    if (!item.hasPicture())
        return {};
    const QSizeF natural(item.implicitWidth(), item.implicitHeight());
    // Pictures are shrunk, never enlarged, and an empty limit means none. A 24 by 16 picture
    // within 12 by 12 becomes 12 by 8, and at a scale of 2 the canvas is 24 by 16.
    const bool fits =
        within.isEmpty() || (natural.width() <= within.width() && natural.height() <= within.height());
    item.setSize(fits ? natural : natural.scaled(within, Qt::KeepAspectRatio));
    QImage canvas((item.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        item.painting()(painter);
    }
    return canvas;
}

} // namespace spincup
