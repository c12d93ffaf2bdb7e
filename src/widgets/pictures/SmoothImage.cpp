#include "widgets/pictures/SmoothImage.h"

#include "platform/clips/format/MovieData.h"
#include "platform/http/Loading.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"
#include "widgets/skins/Skins.h"

#include <QCache>

namespace spincup {
namespace {

constexpr qsizetype CACHE_BYTES = 32 << 20;

/// The pictures of the application's folder that were last shown.
class ArtCache {
public:
    QImage picture(const QString& name)
    {
        if (const QImage* known = pictures_.object(name))
            return *known;
        const QImage picture = read(name);
        pictures_.insert(name, new QImage(picture), picture.sizeInBytes() + 1);
        return picture;
    }

private:
    static QImage read(const QString& name)
    {
        QImage picture;
        if (const auto path = resolveInside(Folders::getInstance().applicationFolder(), name);
            path && picture.load(*path))
            picture.setDevicePixelRatio(PictureSymbol::DENSITY);
        else
            Logging::error("SmoothImage.load(): No picture ", name);
        return picture;
    }

    QCache<QString, QImage> pictures_{CACHE_BYTES};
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
    download_.reset();
    if (source.typeId() == QMetaType::QString || source.typeId() == QMetaType::QUrl)
        load(source.toString());
    else
        show(source.value<QImage>());
    Q_EMIT sourceChanged();
}

void SmoothImage::load(const QString& address)
{
    const bool isOnWeb = address.startsWith("http://") || address.startsWith("https://");
    show(isOnWeb || address.isEmpty() ? QImage() : ProcessScope::instance<ArtCache>().picture(address));
    if (isOnWeb) {
        download_ = std::make_unique<QObject>();
        loadWebPicture(address, download_.get(), [this](const LoadedPicture& loaded) { show(loaded.image); });
    }
}

void SmoothImage::show(const QImage& picture)
{
    picture_ = picture;
    refresh();
    setHasPicture(!picture.isNull());
}

void SmoothImage::measure()
{
    setImplicitSize(picture_.deviceIndependentSize().width(), picture_.deviceIndependentSize().height());
}

QString SmoothImage::appearance() const
{
    if (picture_.isNull())
        return {};
    return concat("picture|", picture_.cacheKey(), "|", scaleContent_, maintainAspectRatio_, crop_);
}

void SmoothImage::paint(QPainter& painter) const
{
    paintPicture(painter, boundingRect(), roundedRect(boundingRect(), 0));
}

void SmoothImage::paintPicture(QPainter& painter, const QRectF& area, const QPainterPath& outline) const
{
    const QTransform toPixels = painter.transform();
    const QRect pixels = toPixels.mapRect(placedIn(area)).toRect();
    if (picture_.isNull() || pixels.isEmpty())
        return;
    QImage resampled = picture_.scaled(pixels.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    resampled.setDevicePixelRatio(1);
    painter.save();
    painter.resetTransform();
    painter.setClipRect(pixels);
    painter.setBrushOrigin(pixels.topLeft());
    painter.fillPath(toPixels.map(outline), resampled);
    painter.restore();
}

QRectF SmoothImage::placedIn(const QRectF& area) const
{
    const QSizeF natural = picture_.deviceIndependentSize();
    if (!scaleContent_)
        return {area.topLeft(), natural};
    if (!maintainAspectRatio_)
        return area;
    QRectF placed({},
                  natural.scaled(area.size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    placed.moveCenter(area.center());
    return placed;
}

RoundBorderImage::RoundBorderImage(QQuickItem* parent) : SmoothImage(parent)
{
    setScaleContent(false);
    setMaintainAspectRatio(false);
}

QString RoundBorderImage::appearance() const
{
    return concat("border|", styleKey(), "|", SmoothImage::appearance());
}

void RoundBorderImage::paint(QPainter& painter) const
{
    const Radii radii = style().number("cornerRadius");
    const int thickness = style().whole("borderThickness");
    const QRectF inner = inset(boundingRect(), thickness);
    const Fill border{borderColorsOf(style()), {style().number("borderAlpha", 1)}};
    painter.fillPath(roundedRect(boundingRect(), radii), border.vertical(boundingRect()));
    paintPicture(painter, inner, roundedRect(inner, radii - thickness));
}

} // namespace spincup
