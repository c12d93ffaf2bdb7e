#include "platform/clips/Picture.h"

#include "platform/http/Loading.h"
#include "platform/runtime/ProcessScope.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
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

/// Pictures waiting to be made on the pool. A task is started only when none is already on its way to take
/// the next one, and each task that takes one starts another while more wait. Waking the pool is slow enough
/// to be felt when a frame brings many pictures, and this leaves most of it to the pool's own threads.
class Preparations {
public:
    void add(Picture picture, Picture::Detail detail)
    {
        std::unique_lock lock(mutex_);
        waiting_.push_back({std::move(picture), detail});
        startIfNeeded(lock);
    }

    /// The ones not begun are left undone.
    std::deque<std::pair<Picture, Picture::Detail>> drop()
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(waiting_, {});
    }

    /// Until the pictures begun are made; none is begun meanwhile once the waiting ones have been dropped.
    void awaitIdle()
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return running_ == 0; });
    }

private:
    /// Unlocks `lock` in any case. The pool is started outside it: that may wake or make a thread, which
    /// would keep the event loop waiting as it adds the next picture.
    void startIfNeeded(std::unique_lock<std::mutex>& lock)
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        const bool starts = !waiting_.empty() && starting_ == 0 && running_ < preparingThreads(pool);
        if (starts) {
            ++starting_;
            ++running_;
        }
        lock.unlock();
        if (starts)
            pool.start([this] { makeNext(); }, PREPARATION_PRIORITY);
    }

    /// The pool's other threads are left to the event loop's own painting, which Qt splits over the pool
    /// and waits for: behind whole decodes, it would wait for one to end.
    static int preparingThreads(const QThreadPool& pool)
    {
        return std::max(1, pool.maxThreadCount() - std::max(1, pool.maxThreadCount() / 4));
    }

    void makeNext()
    {
        std::optional<std::pair<Picture, Picture::Detail>> next;
        {
            std::unique_lock lock(mutex_);
            --starting_;
            if (!waiting_.empty()) {
                next = std::move(waiting_.front());
                waiting_.pop_front();
            }
            startIfNeeded(lock);
        }
        if (next)
            next->first.image(next->second);
        next.reset();
        std::unique_lock lock(mutex_);
        if (--running_ == 0)
            idle_.notify_all();
        startIfNeeded(lock);
    }

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::pair<Picture, Picture::Detail>> waiting_;
    /// Tasks started that have not yet taken a picture, and tasks not yet done.
    int starting_ = 0;
    int running_ = 0;
};

/// Lives as long as the pool's tasks, which the pool waits for as the process ends.
Preparations& preparations()
{
    static auto* const waiting = new Preparations;
    return *waiting;
}

/// Ends with the scope of the pictures that it prepares: what waits is dropped, and what is being made is
/// finished, while the application that it may paint with is still there.
struct PreparationsOfScope {
    PreparationsOfScope() = default;
    PreparationsOfScope(const PreparationsOfScope&) = delete;
    PreparationsOfScope& operator=(const PreparationsOfScope&) = delete;
    ~PreparationsOfScope()
    {
        Picture::dropPreparations();
        preparations().awaitIdle();
    }
};

bool isOnLoopThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

/// Pixels let go of by the event loop. Freeing large ones unmaps their memory, which is slow enough to be
/// felt in a frame, so they are freed on the pool, a batch at a time.
class Leftovers {
public:
    void add(std::shared_ptr<void> pixels)
    {
        const std::scoped_lock lock(mutex_);
        pixels_.push_back(std::move(pixels));
        if (pixels_.size() == 1)
            QThreadPool::globalInstance()->start([this] { freeAll(); });
    }

private:
    void freeAll()
    {
        std::vector<std::shared_ptr<void>> freed;
        {
            const std::scoped_lock lock(mutex_);
            freed.swap(pixels_);
        }
    }

    std::mutex mutex_;
    std::vector<std::shared_ptr<void>> pixels_;
};

Leftovers& leftovers()
{
    static auto* const waiting = new Leftovers;
    return *waiting;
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
    if (!pixels_ || pixels_->in(detail).wanted.exchange(true))
        return;
    if (isOnLoopThread() && ProcessScope::isOpen())
        ProcessScope::instance<PreparationsOfScope>();
    preparations().add(*this, detail);
}

void Picture::dropPreparations()
{
    for (auto& [picture, detail] : preparations().drop()) {
        picture.pixels_->in(detail).wanted = false; // a frame that needs it begins it again
        picture.letGo();
    }
}

void Picture::letGo()
{
    if (pixels_.use_count() == 1) // no other copy can appear meanwhile
        leftovers().add(std::move(pixels_));
    pixels_.reset();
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

void Picture::whenMade(Detail detail, const QObject& context, std::function<void()> done) const
{
    // Posted to the application, which outlives every context, and looked at on the loop, where the context
    // ends.
    const auto post = [context = QPointer<const QObject>(&context), done = std::move(done)] {
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [context, done] {
                    if (context)
                        done();
                },
                Qt::QueuedConnection);
    };
    if (pixels_ && !isMade(detail)) {
        Rendition& rendition = pixels_->in(detail);
        const std::scoped_lock lock(rendition.mutex);
        if (!rendition.isMade) {
            rendition.whenMade.push_back(post);
            return;
        }
    }
    post();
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
