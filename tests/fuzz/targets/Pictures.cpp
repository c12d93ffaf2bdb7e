#include "fuzz/targets/Mutation.h"
#include "platform/clips/Picture.h"
#include "platform/http/Loading.h"
#include "support/pictures/PictureSamples.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <zlib.h>

namespace spincup::fuzz {
namespace {

constexpr QByteArrayView PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
/// Length, type, and checksum.
constexpr qsizetype CHUNK_FRAME = 12;
/// Any but 1 and 2, so that both ratios are resampled.
constexpr double WINDOW_SCALE = 0.75;

/// The chunks of a PNG, each from its length on. Empty for any other bytes.
QList<qsizetype> chunksOf(const QByteArray& file)
{
    QList<qsizetype> chunks;
    if (!file.startsWith(PNG_SIGNATURE))
        return chunks;
    for (qsizetype at = PNG_SIGNATURE.size(); at + CHUNK_FRAME <= file.size();) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
        if (length > file.size() - at - CHUNK_FRAME)
            break;
        chunks.append(at);
        at += CHUNK_FRAME + length;
    }
    return chunks;
}

/// Each whole chunk with its checksum put right, so that a change gets past it.
QByteArray withChecksumsMended(QByteArray file)
{
    for (const qsizetype at : chunksOf(file)) {
        const quint32 length = qFromBigEndian<quint32>(file.constData() + at);
        const auto* typeAndData = reinterpret_cast<const Bytef*>(file.constData()) + at + 4;
        const auto checksum = static_cast<quint32>(crc32_z(0, typeAndData, 4 + length));
        qToBigEndian(checksum, file.data() + at + 8 + length);
    }
    return file;
}

quint32 awkwardWhole(Random& random)
{
    static constexpr quint32 WHOLES[] = {
        0,    1,    2,    3,     4,     6,     7,     8,        15,         16,         255,       256,
        4095, 4096, 4097, 16384, 30000, 65535, 65536, 1u << 24, 0x7fffffff, 0x80000000, 0xffffffff};
    return anyOf(WHOLES, random);
}

/// An awkward width, height, depth, colour type or interlacing in the header, or a palette or transparency
/// of an awkward length.
QByteArray mutatePng(const QByteArray& file, Random& random)
{
    const QList<qsizetype> chunks = chunksOf(file);
    if (chunks.isEmpty() || file.sliced(chunks[0] + 4, 4) != "IHDR" || file.size() < chunks[0] + 8 + 13)
        return {};
    QByteArray changed = file;
    char* header = changed.data() + chunks[0] + 8;
    switch (random() % 4) {
    case 0: qToBigEndian(awkwardWhole(random), header + (random() % 2) * 4); break;
    case 1: header[8 + random() % 5] = char(awkwardWhole(random)); break;
    case 2: {
        // A palette or transparency chunk cut short or grown, before the data.
        const QByteArray type = random() % 2 ? "PLTE" : "tRNS";
        const QByteArray data(qsizetype(random() % 800), char(random()));
        const qsizetype after = chunks[0] + CHUNK_FRAME + 13;
        changed.insert(after, pngChunk(type, data));
        break;
    }
    default: {
        // The data cut anywhere, and ended properly.
        const qsizetype at =
            PNG_SIGNATURE.size() + qsizetype(random() % (file.size() - PNG_SIGNATURE.size()));
        changed = changed.first(at) + pngChunk("IEND", {});
    }
    }
    return withChecksumsMended(changed);
}

/// A JPEG frame's width or height made awkward.
QByteArray mutateJpeg(const QByteArray& file, Random& random)
{
    const QSize size = encodedPictureSize(file);
    if (size.isEmpty())
        return {};
    // The frame's header is the first place where both follow each other.
    QByteArray sides(4, '\0');
    qToBigEndian(quint16(size.height()), sides.data());
    qToBigEndian(quint16(size.width()), sides.data() + 2);
    const qsizetype at = file.indexOf(sides);
    if (at < 0)
        return {};
    QByteArray changed = file;
    qToBigEndian(quint16(awkwardWhole(random)), changed.data() + at + (random() % 2) * 2);
    return changed;
}

/// A picture file from a peer, with its checksums put right. It is decoded as a download is and shown at
/// both ratios, and decoded at half its size as our own art is when that is enough.
class Pictures final : public FuzzTarget {
public:
    /// Broken files make Qt's decoders complain, as they may.
    Pictures() { QLoggingCategory::setFilterRules("qt.gui.imageio*.warning=false"); }
    ~Pictures() override { QLoggingCategory::setFilterRules({}); }
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    QByteArrayList seeds() override
    {
        QByteArrayList files;
        for (const PictureSample& sample : pictureSamples()) {
            if (sample.halves) // the broken ones are a mutation away
                files.append(sample.bytes);
        }
        return files;
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return input.startsWith(PNG_SIGNATURE) ? mutatePng(input, random) : mutateJpeg(input, random);
    }

private:
    bool feed(const QByteArray& input) override
    {
        const QByteArray file = withChecksumsMended(input);
        encodedPictureSize(file);
        QImage picture = decodePicture(file);
        if (picture.isNull())
            return false;
        expect(picture.format() == QImage::Format_ARGB32_Premultiplied, "a picture is premultiplied ARGB");
        for (const double ratio : {1.0, 2.0}) {
            picture.setDevicePixelRatio(ratio);
            paintShown(picture, WINDOW_SCALE, {64, 64});
        }
        const QImage half = Picture(file, picture.size() / 2.0).image(Picture::Detail::COARSE);
        expect(half.isNull() || half.format() == QImage::Format_ARGB32_Premultiplied,
               "a halved picture is premultiplied ARGB");
        return true;
    }
};

} // namespace

std::unique_ptr<FuzzTarget> pictureTarget()
{
    return std::make_unique<Pictures>();
}

} // namespace spincup::fuzz
