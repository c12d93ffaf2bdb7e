#pragma once

#include <QImage>
#include <QSizeF>

#include <memory>

class QQuickWindow;
class QSGTexture;

namespace spincup {

/// Pixels with a design size, shared by all copies and decoded when they are first needed.
class Picture {
public:
    Picture() = default;
    Picture(QImage image, QSizeF size);
    Picture(QByteArray encoded, QSizeF size);

    bool isNull() const { return !pixels_; }
    QSizeF size() const;

    /// May be called from any thread.
    QImage image() const;

    /// One texture for all who show this picture in `window`. For the rendering thread.
    std::shared_ptr<QSGTexture> texture(QQuickWindow& window) const;

    bool operator==(const Picture&) const = default;

private:
    struct Pixels;
    std::shared_ptr<Pixels> pixels_;
};

} // namespace spincup
