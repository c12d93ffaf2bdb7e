#pragma once

#include <QImage>
#include <QObject>
#include <QSizeF>

#include <chrono>
#include <functional>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace spincup {

/// Pixels with a design size, shared by all copies and made when they are first needed.
class Picture {
public:
    /// `COARSE` is for a picture that is shown at its design size or smaller. Art, which has twice the
    /// pixels each way, then takes a quarter of the memory.
    enum class Detail { COARSE, FULL };

    Picture() = default;
    Picture(QImage image, QSizeF size);
    Picture(QByteArray encoded, QSizeF size);
    /// `draw` is called at most once, on any thread.
    Picture(std::function<QImage()> draw, QSizeF size);

    bool isNull() const { return !pixels_; }
    QSizeF size() const;

    /// Begins to make the pixels on another thread.
    void prepare(Detail detail = Detail::FULL) const;
    /// Lets go of the pictures that wait to be begun; each is made when it is first needed.
    static void dropPreparations();
    /// May be called from any thread.
    QImage image(Detail detail = Detail::FULL) const;
    /// Whether `image` would answer at once.
    bool isMade(Detail detail = Detail::FULL) const;
    /// Whether the pixels are made by `deadline`, waiting for them till then. Pixels not yet begun are begun
    /// on another thread, so that the caller never waits longer.
    bool isMadeBy(std::chrono::steady_clock::time_point deadline, Detail detail = Detail::FULL) const;
    /// Calls `done` on the event loop once the pixels are made, on a turn of its own, unless `context` has
    /// ended by then. `context` lives on the event loop's thread.
    void whenMade(Detail detail, const QObject& context, std::function<void()> done) const;

    /// Lets go of this copy. Pixels that no other copy shares are freed on another thread, since freeing
    /// large ones holds up the caller for a while.
    void letGo();

    /// One texture for all who show this picture in `window`. For the rendering thread.
    std::shared_ptr<QSGTexture> texture(QQuickWindow& window, Detail detail) const;

    bool operator==(const Picture&) const = default;

private:
    struct Pixels;
    std::shared_ptr<Pixels> pixels_;
};

/// A picture in a `QCache`, which lets go of it when it is evicted.
struct CachedPicture {
    Picture picture;

    ~CachedPicture() { picture.letGo(); }
};

} // namespace spincup
