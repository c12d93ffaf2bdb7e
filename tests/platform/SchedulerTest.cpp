#include "platform/runtime/Timer.h"
#include "support/ScopedTest.h"

#include <QEventLoop>

namespace spincup {
namespace {

using SchedulerTest = ScopedTest;

TEST_F(SchedulerTest, RunsCallsByDueTimeThenInOrderAndSkipsThoseOfAnEndedOwner)
{
    QObject owner;
    auto shortLived = std::make_unique<QObject>();
    QString order;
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
        timer->startRepeating(100ms, [&] {
            fired.push_back(clock.elapsed());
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
    scheduler().post(&loop, [&] { scheduler().post(&loop, [&] { loop.exit(7); }); });
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
} // namespace spincup
