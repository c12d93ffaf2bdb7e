#include "platform/clips/Picture.h"

#include "platform/http/Loading.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <mutex>

namespace spincup {

struct Picture::Pixels {
    QSizeF size;
    QByteArray encoded;
    QImage image;
    std::once_flag decoded;
    std::mutex texturesMutex;
    std::map<const QQuickWindow*, std::weak_ptr<QSGTexture>> textures;
};

Picture::Picture(QImage image, QSizeF size) : pixels_(new Pixels{.size = size, .image = std::move(image)}) {}

Picture::Picture(QByteArray encoded, QSizeF size)
    : pixels_(new Pixels{.size = size, .encoded = std::move(encoded)})
{}

QSizeF Picture::size() const
{
    return pixels_ ? pixels_->size : QSizeF(0, 0);
}

QImage Picture::image() const
{
    if (!pixels_)
        return {};
    std::call_once(pixels_->decoded, [&image = pixels_->image, &encoded = pixels_->encoded] {
        if (encoded.isEmpty())
            return;
        image = decodePicture(encoded);
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    });
    return pixels_->image;
}

std::shared_ptr<QSGTexture> Picture::texture(QQuickWindow& window) const
{
    const QImage pixels = image();
    if (pixels.isNull())
        return nullptr;
    const std::scoped_lock lock(pixels_->texturesMutex);
    std::weak_ptr<QSGTexture>& known = pixels_->textures[&window];
    std::shared_ptr<QSGTexture> texture = known.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(pixels));
        known = texture;
    }
    return texture;
}

} // namespace spincup
