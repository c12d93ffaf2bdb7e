#include "widgets/paint/CachedPainting.h"

#include "platform/clips/FrameBudget.h"
#include "platform/runtime/ProcessScope.h"
#include "widgets/view/Views.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <array>

namespace spincup {
namespace {

constexpr qsizetype CACHE_BYTES = 12 << 20;

struct PaintingCache : QCache<QString, CachedPicture> {
    PaintingCache() : QCache(CACHE_BYTES) {}
};

/// Tells the paintings apart. The numbers go in as they are held, which is much quicker than writing them
/// out; they are of a fixed length, so no two keys are alike.
QString keyOf(QString look, double width, double height, double scale)
{
    const std::array numbers{width, height, scale};
    constexpr qsizetype length = sizeof(numbers) / sizeof(char16_t);
    look.append(QStringView(reinterpret_cast<const char16_t*>(numbers.data()), length));
    return look;
}

} // namespace

CachedPainting::CachedPainting(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void CachedPainting::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void CachedPainting::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        windowSize_.clear();
        image_.letGo(); // a page that is out of the window holds no pixels
        if (data.window) {
            FrameBudget::of(*data.window);
            windowSize_.add(connect(data.window, &QWindow::widthChanged, this, &QQuickItem::polish));
            windowSize_.add(connect(data.window, &QWindow::heightChanged, this, &QQuickItem::polish));
        }
    }
    if (change == ItemSceneChange || change == ItemVisibleHasChanged ||
        change == ItemDevicePixelRatioHasChanged)
        polish();
}

void CachedPainting::paintAhead(QQuickItem& root, double leastArea, const QQuickWindow* window)
{
    if (auto* painting = qobject_cast<CachedPainting*>(&root)) {
        const QQuickWindow* const shownIn = painting->window() ? painting->window() : window;
        if (shownIn && painting->width() * painting->height() >= leastArea)
            painting->paintFor(*shownIn);
    }
    for (QQuickItem* child : root.childItems())
        paintAhead(*child, leastArea, window);
}

void CachedPainting::updatePolish()
{
    paintFor(*window());
}

void CachedPainting::paintFor(const QQuickWindow& window)
{
    if (!isVisible())
        return;
    const double scale = designScale(window.size()) * window.effectiveDevicePixelRatio();
    const QTransform toPixels = QTransform::fromScale(scale, scale);
    const QRect pixels = toPixels.mapRect(paintedArea()).toAlignedRect();
    Picture before =
        std::exchange(image_, size().isEmpty() || pixels.isEmpty() ? Picture() : render(pixels, scale));
    imageArea_ = toPixels.inverted().mapRect(QRectF(pixels));
    image_.prepare();
    if (image_ != before)
        update();
    before.letGo();
}

Picture CachedPainting::render(QRect pixels, double scale) const
{
    const QString look = appearance();
    if (look.isEmpty())
        return {};
    const QString key = keyOf(look, width(), height(), scale);
    auto& cache = ProcessScope::instance<PaintingCache>();
    if (const CachedPicture* known = cache.object(key))
        return known->picture;

    const Picture picture(
        [pixels, scale, paint = painting()] {
            QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
                painter.translate(-pixels.topLeft());
                painter.scale(scale, scale);
                paint(painter);
            }
            return image;
        },
        size());
    cache.insert(key, new CachedPicture{picture}, qsizetype(pixels.width()) * pixels.height() * 4);
    return picture;
}

QSGNode* CachedPainting::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!image_.isMade() && !FrameBudget::of(*window()).isShown(image_, Picture::Detail::FULL, *this))
        return node;
    delete node;
    const QImage image = image_.image();
    if (image.isNull())
        return nullptr;
    QSGImageNode* fresh = window()->createImageNode();
    fresh->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    fresh->setOwnsTexture(true);
    fresh->setFiltering(QSGTexture::Linear);
    fresh->setSourceRect(image.rect());
    fresh->setRect(imageArea_);
    return fresh;
}

} // namespace spincup
