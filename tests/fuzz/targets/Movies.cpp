#include "fuzz/targets/Mutation.h"
#include "platform/clips/Movie.h"
#include "platform/clips/format/MovieFile.h"
#include "platform/runtime/Numbers.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace spincup::fuzz {
namespace {

constexpr qsizetype SIGNATURE_SIZE = 4;
constexpr qsizetype HEADER_SIZE = SIGNATURE_SIZE + sizeof(quint32);

QByteArray withChecksumMended(QByteArray file)
{
    if (file.size() >= HEADER_SIZE) {
        const auto* body = reinterpret_cast<const Bytef*>(file.constData()) + HEADER_SIZE;
        const auto checksum = static_cast<quint32>(crc32_z(0, body, file.size() - HEADER_SIZE));
        qToBigEndian(checksum, file.data() + SIGNATURE_SIZE);
    }
    return file;
}

QImage canvas()
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

QByteArray smallPng()
{
    QBuffer file;
    canvas().save(&file, "PNG");
    return file.data();
}

MovieData sampleMovie()
{
    using enum FrameScript::Action;
    const ClipSymbol root{.frameCount = 6,
                          .labels = {{"end", 6}},
                          .placements = {{.name = "a",
                                          .symbol = "inner",
                                          .keys = {{1}, {5, {.x = 5, .rotation = 9}, Easing::BACK}}},
                                         {.name = "b", .symbol = "text", .firstFrame = 2, .lastFrame = 4}},
                          .scripts = {{.frame = 3, .action = GO_TO_AND_PLAY, .targetFrame = 4},
                                      {.frame = 6, .action = GO_TO_AND_PLAY}},
                          .mask = QRectF(1, 2, 30, 40)};
    const ClipSymbol inner{.frameCount = 2,
                           .placements = {{.symbol = "image"}},
                           .scripts = {{.frame = 2, .action = SEND, .event = "done", .levelsUp = 1}}};
    return {.size = {30, 20},
            .root = "outer",
            .symbols = {{"outer", root},
                        {"inner", inner},
                        {"text", TextSymbol{.text = "1 2", .outlineWidth = 1}},
                        {"image", PictureSymbol{{0, 0, 8, 8}, smallPng()}},
                        {"sound", SoundSymbol{"wave"}}}};
}

/// Gives `clip` one more script, or one more instance of the symbol `name`.
void grow(ClipSymbol& clip, const QString& name, Random& random)
{
    const auto frame = [&] { return static_cast<int>(random() % clip.frameCount) + 1; };
    const auto measure = [&] { return awkwardNumber(random); };
    if (random() % 2 == 0) {
        clip.scripts.push_back(
            {frame(), FrameScript::Action(random() % 4), "done", toInteger(measure()), frame()});
        return;
    }
    const Keyframe key{frame(), {.x = measure(), .scaleY = measure()}, Easing(random() % 8)};
    clip.placements.push_back(
        {.symbol = name, .keys = {{}, key}, .firstFrame = frame(), .lastFrame = frame()});
}

void play(const Clip& root)
{
    QImage image = canvas();
    QPainter painter(&image);
    for (int look = 0; look < 2; ++look) {
        static_cast<SteppedScheduler&>(scheduler()).advanceFrames(6);
        root.covers(root.bounds().center());
        root.paint(painter);
    }
}

/// A movie file whose checksum is right, whatever it holds. It is played and painted.
class Movies final : public FuzzTarget {
public:
    QByteArrayList seeds() override { return {encodeMovie(sampleMovie())}; }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    try {
        MovieData movie = decodeMovie(withChecksumMended(input));
        const auto anySymbol = [&] {
            return std::next(movie.symbols.begin(), random() % movie.symbols.size());
        };
        if (auto* clip = std::get_if<ClipSymbol>(&anySymbol()->second))
            grow(*clip, anySymbol()->first, random);
        return encodeMovie(movie);
    } catch (const DamagedMovie&) {
        return {};
    }

private:
    bool feed(const QByteArray& input) override
    try {
        play(*Movie::create(decodeMovie(withChecksumMended(input)))->createRoot());
        return true;
    } catch (const DamagedMovie&) {
        return false;
    }
};

} // namespace

std::unique_ptr<FuzzTarget> movieTarget()
{
    return std::make_unique<Movies>();
}

} // namespace spincup::fuzz
