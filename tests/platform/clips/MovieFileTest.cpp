/*
 * Checks that movies survive being written and read, that damaged or unplayable ones are refused
 * with DamagedMovie, and that each load ends as it should. The file tests encode a sample movie,
 * spoil either its bytes or its content, and decode it again. The loader tests write such files
 * into a temporary application folder and collect what the two callbacks report, while the
 * scheduler is driven by the test.
 */
#include "platform/clips/format/MovieFile.h"
#include "platform/clips/MovieLoader.h"
#include "platform/storage/Folders.h"
#include "support/ScopedTest.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>

#include <zlib.h>

namespace spincup {
namespace {

// Holds a symbol of each kind the tests need, with label, script and last key on the final frame.
// The picture and sound bytes are mere words, so reading a file must not try to decode them.
MovieData sampleMovie()
{
    return {.size = {300, 200},
            .root = "root",
            .symbols = {
                {"root",
                 ClipSymbol{.frameCount = 9,
                            .labels = {{"end", 9}},
                            .placements = {{.name = "score", .symbol = "text", .keys = {{1}, {9, {.x = 5}}}}},
                            .scripts = {{.frame = 9}},
                            .mask = QRectF(1, 2, 3, 4)}},
                {"text", TextSymbol{.text = "12"}},
                {"picture", PictureSymbol{{0, 0, 4, 4}, "pixels"}},
                {"sound", SoundSymbol{"wave"}}}};
}

ClipSymbol& rootOf(MovieData& movie)
{
    return std::get<ClipSymbol>(movie.symbols["root"]);
}

// Bytes 4 to 7 hold a big-endian CRC-32 of everything from byte 8 on. The file must have at least
// 8 bytes, as the length passed on is unsigned and a shorter one would wrap to a huge number.
QByteArray withChecksumMended(QByteArray file)
{
    qToBigEndian<quint32>(crc32_z(0, reinterpret_cast<const Bytef*>(file.constData()) + 8, file.size() - 8),
                          file.data() + 4);
    return file;
}

TEST(MovieFileTest, ComesBackAsItWasWritten)
{
    const QByteArray file = encodeMovie(sampleMovie());
    MovieData movie = decodeMovie(file);
    EXPECT_EQ(rootOf(movie).placements.at(0).poseAt(9).x, 5);
    EXPECT_EQ(rootOf(movie).mask, QRectF(1, 2, 3, 4));
    EXPECT_EQ(encodeMovie(movie), file);
}

TEST(MovieFileTest, EveryCutAndEveryChangedByteIsNoticed)
{
    const QByteArray file = encodeMovie(sampleMovie());
    for (qsizetype place = 0; place < file.size(); ++place) {
        QByteArray changed = file;
        changed[place] = static_cast<char>(~changed[place]);
        EXPECT_THROW(decodeMovie(changed), DamagedMovie);
        EXPECT_THROW(decodeMovie(file.left(place)), DamagedMovie);
        if (place >= 8) {
            // With the checksum made right again, the cut has to be noticed by reading the content
            // itself.
            EXPECT_THROW(decodeMovie(withChecksumMended(file.left(place))), DamagedMovie);
        }
    }
}

TEST(MovieFileTest, WhatCouldNotBePlayedIsRefused)
{
    const std::map<QString, std::function<void(MovieData&)>> faults{
        {"no root", [](MovieData& m) { m.root = "text"; }},
        {"no frames", [](MovieData& m) { rootOf(m).frameCount = 0; }},
        {"label beyond the end", [](MovieData& m) { rootOf(m).labels[0].frame = 10; }},
        {"missing symbol", [](MovieData& m) { m.symbols.erase("text"); }},
        {"inside itself", [](MovieData& m) { rootOf(m).placements[0].symbol = "root"; }},
        {"no number", [](MovieData& m) { rootOf(m).placements[0].keys[0].pose.x = std::nan(""); }},
        {"jumps in a circle",
         [](MovieData& m) {
             constexpr auto JUMP = FrameScript::Action::GO_TO_AND_PLAY;
             rootOf(m).scripts = {{.frame = 1, .action = JUMP, .targetFrame = 2},
                                  {.frame = 2, .action = JUMP, .targetFrame = 1}};
         }},
        {"a billion instances",
         [](MovieData& m) {
             // Ten copies at each of nine levels make 10^9 texts in symbol "8", from a few short
             // entries. The root places none of these symbols, so the check cannot stop at what
             // the root reaches.
             for (int level = 0; level < 9; ++level)
                 m.symbols[toText(level)] =
                     ClipSymbol{.placements = {10, Placement{.symbol = level ? toText(level - 1) : "text"}}};
         }},
    };
    for (const auto& [name, spoil] : faults) {
        MovieData movie = sampleMovie();
        spoil(movie);
        // Encoding gives the spoiled movie a matching checksum, so the refusal has to come from
        // looking at its content.
        EXPECT_THROW(decodeMovie(encodeMovie(movie)), DamagedMovie) << qPrintable(name);
    }
}

class MovieLoaderTest : public ScopedTest {
protected:
    MovieLoaderTest()
    {
        Folders::getInstance().setApplicationFolder(folder.path());
        write("good.rkm", encodeMovie(sampleMovie()));
        write("cut.rkm", encodeMovie(sampleMovie()).chopped(1));
    }

    void write(const QString& name, const QByteArray& bytes)
    {
        // The file is flushed and closed when it goes out of scope, so it is complete before a
        // load can read it.
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void load(const QString& address)
    {
        loader.load(
            QUrl(address), [this](Owned<Clip> root) { outcomes.append(root->movie()->url().toString()); },
            [this](const QString&) { outcomes.append("failed"); });
    }

    QTemporaryDir folder;
    MovieLoader loader;
    QStringList outcomes;
};

TEST_F(MovieLoaderTest, EachLoadHasOneOutcomeOnALaterTurn)
{
    for (const char* address : {"app:/good.rkm", "app:/cut.rkm", "app:/missing.rkm"}) {
        load(address);
        // Still loading right after the call, even for a missing file, so callers never get an
        // outcome from inside load().
        EXPECT_TRUE(loader.isLoading());
        ASSERT_TRUE(waitUntil([&] { return !loader.isLoading(); }));
    }
    EXPECT_THAT(outcomes, testing::ElementsAre("app:/good.rkm", "failed", "failed"));
}

TEST_F(MovieLoaderTest, AMovieFromTheWebGetsNoneOfOurClasses)
{
    int made = 0;
    ClassRegistry::getInstance().add("Ours", [&](const ClipArt& art) {
        ++made;
        return makeOwned<Clip>(art);
    });
    MovieData movie = sampleMovie();
    rootOf(movie).className = "Ours";
    // The root is still made, but without the registered class; the same movie under an
    // application address uses it once.
    EXPECT_TRUE(Movie::create(movie, QUrl("https://example.com/advert.rkm"))->createRoot());
    EXPECT_EQ(made, 0);
    Movie::create(movie, QUrl("app:/advert.rkm"))->createRoot();
    EXPECT_EQ(made, 1);
}

TEST(PictureTest, OnlyAKnownFormatOfASensibleSizeIsDecoded)
{
    const auto decodes = [](int width, const char* format) {
        QImage image(width, 1, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer file;
        image.save(&file, format);
        return !Picture(file.data(), {4, 4}).image().isNull();
    };
    EXPECT_TRUE(decodes(8, "PNG"));
    EXPECT_FALSE(decodes(8, "BMP"));
    EXPECT_FALSE(decodes(5000, "PNG"));
}

TEST_F(MovieLoaderTest, ACancelledOrReplacedLoadHasNone)
{
    load("app:/cut.rkm");
    loader.cancel();
    load("app:/missing.rkm");
    // Starting this load drops the one for the missing file, whose failure must then go
    // unreported.
    load("app:/good.rkm");
    ASSERT_TRUE(waitUntil([&] { return !loader.isLoading(); }));

    // The file is read on one turn and the clips are made on the next: a page that is left in between.
    load("app:/good.rkm");
    const QObject owner;
    // Queued behind the reading of the file, so it runs between the two turns. Cancelling there
    // must keep the clips from being handed over, which leaves one outcome in the list.
    scheduler().post(&owner, [this] {
        EXPECT_TRUE(loader.isLoading());
        loader.cancel();
    });
    clock.advance(0ms);
    EXPECT_FALSE(loader.isLoading());
    EXPECT_THAT(outcomes, testing::ElementsAre("app:/good.rkm"));
}

} // namespace
} // namespace spincup
