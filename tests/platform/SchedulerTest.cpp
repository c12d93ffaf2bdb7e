/*
 * Checks the order and timing of scheduled calls, timers and frame tickers on a clock that moves
 * only when a test advances it. The scheduler on a real event loop and the helper that spreads
 * work over the thread pool are checked without that clock.
 */
#include "platform/runtime/SideBySide.h"
#include "platform/runtime/Timer.h"
#include "support/ScopedTest.h"

#include <QEventLoop>
#include <QThreadPool>

#include <future>

namespace spincup {
namespace {

using SchedulerTest = ScopedTest;

TEST_F(SchedulerTest, RunsCallsByDueTimeThenInOrderAndSkipsThoseOfAnEndedOwner)
{
    QObject owner;
    auto shortLived = std::make_unique<QObject>();
    QString order;
    // The call posted first is due last. The calls a and b share a due time and keep their order,
    // while x is dropped with its owner.
    clock.after(20ms, &owner, [&] { order += 'c'; });
    clock.after(10ms, &owner, [&] { order += 'a'; });
    clock.after(10ms, shortLived.get(), [&] { order += 'x'; });
    clock.after(10ms, &owner, [&] { order += 'b'; });
    shortLived.reset();

    clock.advance(19ms);
    EXPECT_EQ(order, "ab");
    clock.advance(1ms);
    EXPECT_EQ(order, "abc");
}

TEST_F(SchedulerTest, ATimerMayBeRestartedOrDestroyedByItsOwnHandler)
{
    auto timer = std::make_unique<Timer>();
    std::vector<Milliseconds> fired;
    timer->startOnce(5ms, [&] {
        // Replaces the handler that is running at that moment. The new period counts from 5 ms,
        // which gives 105 and 205.
        timer->startRepeating(100ms, [&] {
            fired.push_back(clock.elapsed());
            // Without this the timer would fire nine times within the second, up to 905 ms.
            if (fired.size() == 2)
                timer.reset();
        });
    });

    clock.advance(1s);
    EXPECT_THAT(fired, testing::ElementsAre(105ms, 205ms));
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(SchedulerTest, TickersShareThirtyFramesASecondInTheOrderTheyStarted)
{
    FrameTicker first, second;
    QString order;
    first.start([&] { order += 'a'; });
    clock.advance(20ms);
    // Starts in the middle of a frame, yet still ticks with the first one and after it, 30 times
    // up to the full second.
    second.start([&] { order += 'b'; });

    clock.advance(980ms);
    EXPECT_EQ(order, QString("ab").repeated(30));
    first.stop();
    clock.advanceFrames(2);
    EXPECT_EQ(order.mid(60), "bb");
}

TEST(SystemSchedulerTest, RunsPostedCallsOnTheEventLoop)
{
    const ProcessScope scope(std::make_unique<SystemScheduler>());
    QEventLoop loop;
    // The exit code can only come from the inner call, so a call posted while another runs must be
    // carried out too.
    scheduler().post(&loop, [&] { scheduler().post(&loop, [&] { loop.exit(7); }); });
    EXPECT_EQ(loop.exec(), 7);
}

TEST(SideBySideTest, EachIndexRunsOnceWhetherThePoolHelpsOrIsBusy)
{
    constexpr int COUNT = 40;
    const auto runs = [&] {
        // The counters are atomic because several threads may call the function at once.
        std::vector<std::atomic<int>> calls(COUNT);
        runSideBySide(COUNT, [&](int index) { ++calls[static_cast<std::size_t>(index)]; });
        return std::ranges::all_of(calls, [](const std::atomic<int>& count) { return count == 1; });
    };
    EXPECT_TRUE(runs());

    // Every thread of the pool waits until the batch is over, so this thread must do all of it.
    QThreadPool& pool = *QThreadPool::globalInstance();
    std::promise<void> over;
    const std::shared_future<void> isOver = over.get_future().share();
    for (int thread = 0; thread < pool.maxThreadCount(); ++thread)
        pool.start([isOver] { isOver.wait(); });
    EXPECT_TRUE(runs());
    // Releases the waiting threads, without which waitForDone() would never return.
    over.set_value();
    pool.waitForDone();
    // With a count of zero the function must not be called at all.
    runSideBySide(0, [](int) { ADD_FAILURE(); });
}

} // namespace
} // namespace spincup
