#include "platform/clips/Picture.h"

#include "platform/http/Loading.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace spincup {
namespace {

/// A picture in one degree of detail.
struct Rendition {
    std::function<QImage()> make;
    QImage image;
    std::atomic<bool> wanted = false;
    std::once_flag made;
    std::mutex texturesMutex;
    std::map<const QQuickWindow*, std::weak_ptr<QSGTexture>> textures;
};

QImage readyToDraw(QImage image)
{
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

/// The threads that make pixels ahead. They are not the global pool's, which Qt's painting splits its large
/// fills, blends and scalings over while the event loop's thread waits: there a fill would queue behind
/// whole decodes. Like the global pool, it has finished when the application object ends.
QThreadPool& pictureMakers()
{
    static QThreadPool& pool = []() -> QThreadPool& {
        static QThreadPool made;
        qAddPostRoutine([] { made.waitForDone(); });
        return made;
    }();
    return pool;
}

} // namespace

struct Picture::Pixels {
    QSizeF size;
    Rendition full;
    std::optional<Rendition> coarse;

    Rendition& in(Detail detail) { return detail == Detail::COARSE && coarse ? *coarse : full; }
};

Picture::Picture(QImage image, QSizeF size) : pixels_(new Pixels{.size = size})
{
    pixels_->full.image = std::move(image);
    pixels_->full.wanted = true;
}

Picture::Picture(QByteArray encoded, QSizeF size)
    : Picture([encoded] { return readyToDraw(decodePicture(encoded)); }, size)
{
    pixels_->coarse.emplace().make = [encoded, size] { return readyToDraw(decodePicture(encoded, size)); };
}

Picture::Picture(std::function<QImage()> draw, QSizeF size) : pixels_(new Pixels{.size = size})
{
    pixels_->full.make = std::move(draw);
}

QSizeF Picture::size() const
{
    return pixels_ ? pixels_->size : QSizeF(0, 0);
}

void Picture::prepare(Detail detail) const
{
    if (pixels_ && !pixels_->in(detail).wanted.exchange(true))
        pictureMakers().start([picture = *this, detail] { picture.image(detail); });
}

void Picture::dropPreparations()
{
    pictureMakers().clear();
}

QImage Picture::image(Detail detail) const
{
    if (!pixels_)
        return {};
    Rendition& rendition = pixels_->in(detail);
    std::call_once(rendition.made, [&rendition] {
        if (const auto make = std::exchange(rendition.make, nullptr))
            rendition.image = make();
    });
    return rendition.image;
}

std::shared_ptr<QSGTexture> Picture::texture(QQuickWindow& window, Detail detail) const
{
    const QImage pixels = image(detail);
    if (pixels.isNull())
        return nullptr;
    Rendition& rendition = pixels_->in(detail);
    const std::scoped_lock lock(rendition.texturesMutex);
    std::weak_ptr<QSGTexture>& known = rendition.textures[&window];
    std::shared_ptr<QSGTexture> texture = known.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(pixels));
        known = texture;
    }
    return texture;
}

} // namespace spincup
