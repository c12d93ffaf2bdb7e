#include "platform/http/Loading.h"
#include "platform/storage/Folders.h"
#include "support/ScopedTest.h"
#include "support/pictures/PictureSamples.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace spincup {
namespace {

constexpr double WINDOW_SCALE = 0.75;

/// Near enough for JPEG's losses; any two transparent colours are alike.
bool alike(QColor painted, QColor wanted)
{
    if (painted.alpha() == 0 && wanted.alpha() == 0)
        return true;
    return std::abs(painted.red() - wanted.red()) <= 12 && std::abs(painted.green() - wanted.green()) <= 12 &&
           std::abs(painted.blue() - wanted.blue()) <= 12 && std::abs(painted.alpha() - wanted.alpha()) <= 4;
}

void expectHalves(const QImage& painted, const PictureSample& sample)
{
    if (!sample.halves) {
        QImage blank(painted.size(), QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        EXPECT_TRUE(painted.isNull() || painted == blank);
        return;
    }
    ASSERT_FALSE(painted.isNull());
    const int middle = painted.height() / 2;
    const QColor left = painted.pixelColor(painted.width() / 4, middle);
    const QColor right = painted.pixelColor(painted.width() * 3 / 4, middle);
    EXPECT_TRUE(alike(left, sample.halves->first)) << qPrintable(left.name(QColor::HexArgb));
    EXPECT_TRUE(alike(right, sample.halves->second)) << qPrintable(right.name(QColor::HexArgb));
}

/// Decoders may write there themselves, past Qt's messages.
QByteArray printedWhile(const std::function<void()>& action)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    std::fflush(stderr);
    const int console = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    ::dup2(console, STDERR_FILENO);
    ::close(console);
    file.seek(0);
    return file.readAll();
}

class PicturesTest : public ScopedTest {
protected:
    PicturesTest()
    {
        Folders::getInstance().setApplicationFolder(folder.path());
        for (const PictureSample& sample : samples) {
            QFile file(folder.filePath(sample.name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(sample.bytes) == sample.bytes.size());
        }
    }

    /// As the special offer loads its picture from the application's folder.
    QImage loaded(const QString& name)
    {
        std::optional<LoadedPicture> picture;
        loadPicture(name, &owner, [&](const LoadedPicture& loaded) { picture = loaded; });
        EXPECT_TRUE(waitUntil([&] { return picture.has_value(); }));
        return picture.value_or(LoadedPicture{}).image;
    }

    const QList<PictureSample> samples = pictureSamples();
    QTemporaryDir folder;
    QObject owner;
};

// Each is shown in its own colours or not at all. A warning of Qt's fails the test by itself.
TEST_F(PicturesTest, EveryKindOfFileIsShownInItsColoursOrNotAtAllAtEitherRatio)
{
    const QByteArray printed = printedWhile([&] {
        for (const PictureSample& sample : samples) {
            SCOPED_TRACE(sample.name.toStdString());
            QImage picture = loaded(sample.name);
            EXPECT_EQ(picture.isNull(), !sample.halves);
            EXPECT_TRUE(picture.isNull() || picture.format() == QImage::Format_ARGB32_Premultiplied);
            // Shown in a window that is scaled, as the screen's size asks.
            for (const double ratio : {1.0, 2.0}) {
                SCOPED_TRACE(ratio);
                picture.setDevicePixelRatio(ratio);
                expectHalves(paintShown(picture, WINDOW_SCALE), sample);
                // Our own art, named as a source, has twice the pixels of its size.
                expectHalves(paintShown(sample.name, WINDOW_SCALE * ratio), sample);
            }
        }
    });
    EXPECT_EQ(printed, "");
}

} // namespace
} // namespace spincup
