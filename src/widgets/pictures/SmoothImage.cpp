/*
 * Loads pictures and paints them resampled to the exact pixels they cover. A new source goes
 * through load() or show() to setNaturalSize(), whose size then drives measuring, the appearance
 * key and the painting. Pictures of the application's folder come from one ArtCache shared through
 * ProcessScope, and an item keeps just their name. PreparedArt fills that cache ahead of time, and
 * RoundBorderImage reuses paintingIn() to set a picture inside its frame.
 */
#include "widgets/pictures/SmoothImage.h"

#include "platform/clips/Picture.h"
#include "platform/clips/format/MovieData.h"
#include "platform/http/Loading.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"
#include "widgets/skins/Skins.h"

#include <QBuffer>
#include <QCache>
#include <QFile>
#include <QImageReader>

namespace spincup {
namespace {

// Counted as decoded pixels of 4 bytes, not as the size of the files.
constexpr qsizetype CACHE_BYTES = 8 << 20;

/// The pictures of the application's folder that were last asked for.
class ArtCache {
public:
    /// Its decoding has begun. Null if there is no such picture.
    Picture picture(const QString& name)
    {
        if (const CachedPicture* known = pictures_.object(name))
            return known->picture;
        // A prepared picture moves into the cache here, so a later forget() no longer finds it. A
        // failed read is stored as well, which spares reading the folder again while that entry
        // lasts.
        const Picture picture = prepared_.contains(name) ? prepared_.take(name) : read(name);
        const QSize pixels = (picture.size() * PictureSymbol::DENSITY).toSize();
        // QCache owns the entry and deletes it at once if it costs more than the limit, so the
        // local copy is what gets used afterwards. A picture of 2048 by 1024 pixels costs
        // 8,388,609, one above the limit. The extra 1 gives even an empty picture a cost.
        pictures_.insert(name, new CachedPicture{picture}, 4LL * pixels.width() * pixels.height() + 1);
        picture.prepare();
        return picture;
    }

    /// Holds it apart from the others, so that it stays until it is asked for.
    void prepare(const QString& name)
    {
        if (pictures_.contains(name) || prepared_.contains(name))
            return;
        const Picture picture = read(name);
        picture.prepare();
        prepared_.insert(name, picture);
    }

    // For a name that is not held, take() yields a default Picture, and what pictures_ has stays
    // untouched.
    void forget(const QString& name) { prepared_.take(name).letGo(); }

private:
    static Picture read(const QString& name)
    {
        const OptionalText path = resolveInside(Folders::getInstance().applicationFolder(), name);
        // An unresolved name still constructs a QFile, but the test of `path` stops before it is
        // opened. Just the size is worked out here; the bytes are handed on encoded.
        if (QFile file(path.value_or(QString())); path && file.open(QIODevice::ReadOnly)) {
            QByteArray encoded = file.readAll();
            if (const QSizeF pixels = sizeOf(encoded); !pixels.isEmpty())
                return {std::move(encoded), pixels / PictureSymbol::DENSITY};
        }
        Logging::error("SmoothImage.load(): No picture ", name);
        return {};
    }

    /// Read from the header where it can be: asking a decoder would load every decoder there is.
    static QSize sizeOf(QByteArray encoded)
    {
        if (const QSize size = encodedPictureSize(encoded); !size.isEmpty())
            return size;
        // QBuffer needs an array that it may write to, which is why `encoded` is taken by value. A
        // format that no decoder knows gives an invalid size, which read() treats as no picture.
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::ReadOnly);
        return QImageReader(&buffer).size();
    }

    // Drops what was used longest ago once the costs pass the limit.
    QCache<QString, CachedPicture> pictures_{CACHE_BYTES};
    // Has no limit: an entry stays until picture() or forget() takes it.
    QHash<QString, Picture> prepared_;
};

} // namespace

SmoothImage::SmoothImage(QQuickItem* parent) : StyledPainting({}, parent)
{
    onChange(this, &SmoothImage::polish, &SmoothImage::scaleContentChanged,
             &SmoothImage::maintainAspectRatioChanged, &SmoothImage::cropChanged);
}

void SmoothImage::setSource(const QVariant& source)
{
    if (!assign(source_, source))
        return;
    // The object is the context of a running download. It goes before the new source is shown, so
    // that a late answer for the old one has no context left to be delivered in.
    download_.reset();
    if (source.typeId() == QMetaType::QString || source.typeId() == QMetaType::QUrl)
        load(source.toString());
    else
        show(source.value<QImage>());
    Q_EMIT sourceChanged();
}

// Anything that does not start with one of the two prefixes, in lower case, is looked up as art.
// For a web address the old picture is cleared before the request starts, since clearing
// afterwards could wipe a result that came at once.
void SmoothImage::load(const QString& address)
{
    if (address.isEmpty())
        return show({});
    if (!address.startsWith("http://") && !address.startsWith("https://"))
        return showArt(address);
    show({});
    download_ = std::make_unique<QObject>();
    loadWebPicture(address, download_.get(), [this](const LoadedPicture& loaded) { show(loaded.image); });
}

// Either artName_ or picture_ is in use: show() clears the name and showArt() the image, and
// paintingIn() chooses by whether the name is empty.
void SmoothImage::show(const QImage& picture)
{
    artName_.clear();
    picture_ = picture;
    setNaturalSize(picture.deviceIndependentSize());
}

void SmoothImage::showArt(const QString& name)
{
    artName_ = name;
    picture_ = {};
    setNaturalSize(ProcessScope::instance<ArtCache>().picture(name).size());
}

void SmoothImage::setNaturalSize(QSizeF size)
{
    // Set before refresh(), because measure(), appearance() and the painting all read it.
    naturalSize_ = size;
    refresh();
    setHasPicture(!size.isEmpty());
}

void SmoothImage::measure()
{
    setImplicitSize(naturalSize_.width(), naturalSize_.height());
}

QString SmoothImage::appearance() const
{
    if (naturalSize_.isEmpty())
        return {};
    // cacheKey() tells images apart without comparing pixels. The three flags belong here because
    // placedIn() reads them.
    return concat("picture|", artName_, "|", picture_.cacheKey(), "|", scaleContent_, maintainAspectRatio_,
                  crop_);
}

CachedPainting::Painting SmoothImage::painting() const
{
    return paintingIn(boundingRect());
}

CachedPainting::Painting SmoothImage::paintingIn(const QRectF& area, const QPainterPath& outline) const
{
    if (naturalSize_.isEmpty())
        return [](QPainter&) {};
    const Picture art = artName_.isEmpty() ? Picture() : ProcessScope::instance<ArtCache>().picture(artName_);
    // Everything is captured by value and nothing through `this`, so the painting does not change
    // with the item after it was made.
    return [art, picture = picture_, area, placed = placedIn(area), outline](QPainter& painter) {
        const QTransform toPixels = painter.transform();
        const QRect pixels = toPixels.mapRect(placed).toRect();
        if (pixels.isEmpty())
            return;
        const QImage shown = art.isNull() ? picture : art.image();
        if (shown.isNull()) // art whose header is sound and the rest not
            return;
        // Scaled straight to device pixels and then drawn with the transform reset, so the picture
        // is resampled once. The ratio of 1 keeps drawImage() from shrinking it again.
        QImage resampled = shown.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        resampled.setDevicePixelRatio(1);
        painter.save();
        painter.resetTransform();
        // An image brush repeats beyond its edges; this clip keeps one copy where the outline is
        // larger than the picture.
        painter.setClipRect(pixels);
        if (outline.isEmpty()) { // a plain copy, much quicker than a fill
            // Cuts off what a cropped or unscaled picture has outside the area. Rounding outwards
            // keeps pixels that are partly covered.
            painter.setClipRect(toPixels.mapRect(area).toAlignedRect(), Qt::IntersectClip);
            painter.drawImage(pixels.topLeft(), resampled);
        } else {
            // Without this the brush would start at the device's origin and not at the picture's
            // corner.
            painter.setBrushOrigin(pixels.topLeft());
            painter.fillPath(toPixels.map(outline), resampled);
        }
        painter.restore();
    };
}

QRectF SmoothImage::placedIn(const QRectF& area) const
{
    if (!scaleContent_)
        return {area.topLeft(), naturalSize_};
    if (!maintainAspectRatio_)
        return area;
    // A picture of 200 by 100 in an area of 100 by 100 becomes 100 by 50, or with crop stays 200
    // by 100 and loses 50 on either side once centred.
    QRectF placed(
        {}, naturalSize_.scaled(area.size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    placed.moveCenter(area.center());
    return placed;
}

PreparedArt::PreparedArt(const QStringList& names) : names_(names)
{
    for (const QString& name : names)
        ProcessScope::instance<ArtCache>().prepare(name);
}

PreparedArt::~PreparedArt()
{
    for (const QString& name : names_)
        ProcessScope::instance<ArtCache>().forget(name);
}

RoundBorderImage::RoundBorderImage(QQuickItem* parent) : SmoothImage(parent)
{
    // Unscaled, the picture starts at the inner corner in its natural size. placedIn() looks at
    // the aspect ratio only when scaling is on, and the picture would then be stretched to the
    // inner area.
    setScaleContent(false);
    setMaintainAspectRatio(false);
}

QString RoundBorderImage::appearance() const
{
    // The prefix keeps the key from being empty when there is no picture, and painting() still
    // fills the frame then.
    return concat("border|", styleKey(), "|", SmoothImage::appearance());
}

CachedPainting::Painting RoundBorderImage::painting() const
{
    const Radii radii = style().number("cornerRadius");
    const int thickness = style().whole("borderThickness");
    const QRectF inner = inset(boundingRect(), thickness);
    const Fill border{borderColorsOf(style()), {style().number("borderAlpha", 1)}};
    // The frame is filled whole and the picture laid over it, so the gradient also shows wherever
    // the picture leaves the inner area bare. Taking the thickness off the radii keeps both curves
    // concentric: 10 with a border of 3 gives 7 inside.
    return [frame = roundedRect(boundingRect(), radii), fill = border.vertical(boundingRect()),
            picture = paintingIn(inner, roundedRect(inner, radii - thickness))](QPainter& painter) {
        painter.fillPath(frame, fill);
        picture(painter);
    };
}

} // namespace spincup
