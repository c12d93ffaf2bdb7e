/*
 * Checks countdowns that share one timer, and calls delayed on behalf of an owner. The tests move
 * a simulated clock and compare the reports gathered by a recording callback. The first report
 * comes during construction, the later ones on the shared one-second beat.
 */
#include "core/CountDownTimer.h"

#include "core/ExecuteDelayed.h"
#include "core/StaticUtils.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

class CountDownTimerTest : public ScopedTest {
protected:
    // Writes a completion as `done:` and its value, and any other report as the bare value.
    CountDownTimer::Callback recorder()
    {
        return [this](CountDownTimer::Kind kind, double value) {
            reports_.append(concat(kind == CountDownTimer::timerComplete ? "done:" : "", value));
        };
    }

    // Empties the list as well, so the next call shows only what came since.
    QString takeReports() { return std::exchange(reports_, {}).join(' '); }
    QDateTime in(qint64 msecs) const { return clock.now().addMSecs(msecs); }

private:
    QStringList reports_;
};

TEST_F(CountDownTimerTest, CompletesWithLessThanASecondLeftAndRepeatsUntilStopped)
{
    CountDownTimer countdown("test", recorder(), in(2500));
    clock.advance(3s);
    // Completion is reported with 500 ms left, as no whole second remains. The countdown then runs
    // on below zero and completes again on the next beat, until it is stopped.
    EXPECT_EQ(takeReports(), "2500 1500 500 done:500 -500 done:-500");

    countdown.stopTimer();
    clock.advance(3s);
    EXPECT_EQ(takeReports(), "");
}

TEST_F(CountDownTimerTest, AnEndThatHasPassedIsReportedDuringConstruction)
{
    CountDownTimer countdown("test", recorder(), in(-1));
    EXPECT_EQ(takeReports(), "0 done:0");
    EXPECT_TRUE(countdown.isRunning());

    // An invalid end stops the countdown.
    countdown.setCountdownEnd({});
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(CountDownTimerTest, AllStepOnOneBeatAndFollowTheServersClock)
{
    const CountDownTimer first("first", {}, in(60'000));
    clock.advance(400ms);
    const CountDownTimer second("second", recorder(), in(10'000));
    StaticUtils::setServerTime(in(5000));
    clock.advance(600ms);
    // The beat comes at 1000 ms, set by `first`, and so only 600 ms after `second` began. The
    // server's clock then stands at 6000 and `second` ends at 10400, which leaves 4400; for
    // `first`, 60000 - 6000 leaves 54000.
    EXPECT_EQ(takeReports(), "10000 9000 4400");
    EXPECT_EQ(first.countdownValue(), 54'000);
}

TEST_F(CountDownTimerTest, TheSharedTimerEndsWithItsLastMember)
{
    CountDownTimer stopped("stopped", {}, in(60'000));
    auto destroyed = std::make_unique<CountDownTimer>("destroyed", nullptr, in(60'000));
    stopped.stopTimer();
    EXPECT_TRUE(clock.nextDue());
    destroyed.reset();
    EXPECT_FALSE(clock.nextDue());

    stopped.startTimer();
    // Starting twice must not count twice: one second later 59000 is left, not 58000.
    stopped.startTimer();
    clock.advance(1s);
    EXPECT_EQ(stopped.countdownValue(), 59'000);
    // Once for the first two countdowns together, and once for the restart after the timer had
    // ended.
    EXPECT_EQ(log.count("Static Timer ID 1 created"), 2);
}

TEST_F(CountDownTimerTest, ACallbackMayDestroyItsOwnCountdownAndTheNextOne)
{
    std::unique_ptr<CountDownTimer> own, next;
    // Also runs while `own` is being constructed. Both pointers are still empty then, so it resets
    // nothing; it is on the first beat that it destroys both.
    const auto destroyBoth = [&](CountDownTimer::Kind, double) {
        own.reset();
        next.reset();
    };
    own = std::make_unique<CountDownTimer>("own", destroyBoth, in(1500));
    next = std::make_unique<CountDownTimer>("next", recorder(), in(1500));
    clock.advance(5s);
    // The report from the construction of `next`. Destroyed by its neighbour during the beat, it
    // must not be called again.
    EXPECT_EQ(takeReports(), "1500");
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(CountDownTimerTest, ADelayedCallRunsOnceUnlessItsOwnerHasEnded)
{
    int calls = 0;
    const QObject owner;
    executeDelayed(1s, &owner, [&] { ++calls; });
    // This owner dies at the end of the statement, so its call must be dropped; had it run, the
    // count would be 11.
    executeDelayed(1s, std::make_unique<QObject>().get(), [&] { calls += 10; });
    clock.advance(999ms);
    EXPECT_EQ(calls, 0);
    clock.advance(5s);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace spincup
