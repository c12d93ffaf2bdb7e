#include "platform/runtime/SideBySide.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace spincup {
namespace {

struct Batch {
    explicit Batch(int count, const std::function<void(int)>& work) : count(count), work(work) {}

    /// Runs what no thread has taken yet. Once every index is taken, `work` is not touched again, so a helper
    /// that begins after the batch has ended does nothing.
    void takeTurns()
    {
        for (int index = next++; index < count; index = next++) {
            work(index);
            const std::scoped_lock lock(mutex);
            if (++done == count)
                allDone.notify_all();
        }
    }

    void awaitAll()
    {
        std::unique_lock lock(mutex);
        allDone.wait(lock, [this] { return done == count; });
    }

    const int count;
    const std::function<void(int)>& work;
    std::atomic<int> next = 0;
    int done = 0;
    std::mutex mutex;
    std::condition_variable allDone;
};

} // namespace

void runSideBySide(int count, const std::function<void(int index)>& work)
{
    if (count <= 0)
        return;
    const auto batch = std::make_shared<Batch>(count, work);
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (int helper = 0; helper < std::min(count - 1, pool.maxThreadCount()); ++helper)
        pool.start([batch] { batch->takeTurns(); });
    batch->takeTurns();
    batch->awaitAll();
}

} // namespace spincup
