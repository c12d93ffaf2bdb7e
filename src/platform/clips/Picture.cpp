#include "platform/clips/Picture.h"

#include "platform/http/Loading.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace spincup {
namespace {

/// A picture in one degree of detail. `image` is written once, before `isMade` is set.
struct Rendition {
    std::function<QImage()> make;
    QImage image;
    std::atomic<bool> wanted = false;
    std::atomic<bool> isMade = false;
    std::mutex mutex;
    std::condition_variable madeChange;
    bool isBegun = false;
    std::vector<std::function<void()>> whenMade;
    std::mutex texturesMutex;
    std::map<const QQuickWindow*, std::weak_ptr<QSGTexture>> textures;

    /// Makes the image unless another thread does or did; then waits for it.
    const QImage& made()
    {
        if (isMade)
            return image;
        std::unique_lock lock(mutex);
        if (isBegun) {
            madeChange.wait(lock, [this] { return isMade.load(); });
            return image;
        }
        isBegun = true;
        lock.unlock();
        const QImage pixels = make ? make() : QImage();
        lock.lock();
        image = pixels;
        make = nullptr;
        isMade = true;
        const std::vector<std::function<void()>> told = std::exchange(whenMade, {});
        lock.unlock();
        madeChange.notify_all();
        for (const auto& done : told)
            done();
        return image;
    }
};

/// Pixels are made ahead on the global pool's threads, where Qt's painting does its work in line instead of
/// splitting its large fills, blends and scalings over the pool. They come after the splitting that the event
/// loop's own painting does, so that it never queues behind whole decodes.
constexpr int PREPARATION_PRIORITY = -1;

/// Preparations begun before a drop are left undone.
std::atomic<int> preparationRound = 0;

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
    pixels_->full.isBegun = true;
    pixels_->full.isMade = true;
}

Picture::Picture(QByteArray encoded, QSizeF size)
    : Picture([encoded] { return decodePicture(encoded); }, size)
{
    pixels_->coarse.emplace().make = [encoded, size] { return decodePicture(encoded, size); };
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
        QThreadPool::globalInstance()->start(
            [picture = *this, detail, round = preparationRound.load()] {
                if (round == preparationRound)
                    picture.image(detail);
                else // a frame that needs it begins it again
                    picture.pixels_->in(detail).wanted = false;
            },
            PREPARATION_PRIORITY);
}

void Picture::dropPreparations()
{
    ++preparationRound;
}

QImage Picture::image(Detail detail) const
{
    if (!pixels_)
        return {};
    return pixels_->in(detail).made();
}

bool Picture::isMade(Detail detail) const
{
    return !pixels_ || pixels_->in(detail).isMade;
}

bool Picture::isMadeBy(std::chrono::steady_clock::time_point deadline, Detail detail) const
{
    if (isMade(detail))
        return true;
    prepare(detail);
    Rendition& rendition = pixels_->in(detail);
    std::unique_lock lock(rendition.mutex);
    return rendition.madeChange.wait_until(lock, deadline, [&rendition] { return rendition.isMade.load(); });
}

void Picture::whenMade(Detail detail, std::function<void()> done) const
{
    if (pixels_ && !isMade(detail)) {
        Rendition& rendition = pixels_->in(detail);
        const std::scoped_lock lock(rendition.mutex);
        if (!rendition.isMade) {
            rendition.whenMade.push_back(std::move(done));
            return;
        }
    }
    done();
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
