/*
 * Counts a value down on the ticks of a timer shared by id, and realigns it with the server clock
 * after `syncCount_` steps. Ticks enter through `step()`; changes pass through
 * `setCountdownValue()` to `report()`, which runs the callback. That callback may destroy the
 * countdown, so a false result means that no member may be touched any more.
 */
#include "core/CountDownTimer.h"

#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Timer.h"

#include <map>

namespace spincup {

/// Lives as long as a countdown holds it.
class CountDownTimer::SharedTimer : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<SharedTimer> join(int id, Milliseconds interval)
    {
        struct Registry : std::map<int, std::weak_ptr<SharedTimer>> {};
        // Weak entries let the last countdown that leaves end the timer. The first to join sets
        // the tick rate; a later `interval` for a live id is not used.
        std::weak_ptr<SharedTimer>& entry = ProcessScope::instance<Registry>()[id];
        std::shared_ptr<SharedTimer> joined = entry.lock();
        if (!joined)
            entry = joined = std::make_shared<SharedTimer>(id, interval);
        return joined;
    }

    SharedTimer(int id, Milliseconds interval) : id_(id)
    {
        timer_.startRepeating(interval, [this] { Q_EMIT ticked(); });
        Logging::debug("CountDownTimer.setTimer(): Static Timer ID ", id_, " created");
    }

    ~SharedTimer() override
    {
        Logging::debug("CountDownTimer.deleteTimer(): Static Timer ID ", id_, " deleted");
    }

Q_SIGNALS:
    void ticked();

private:
    int id_;
    Timer timer_;
};

CountDownTimer::CountDownTimer(const QString& name, Callback callback, const QDateTime& countdownEnd,
                               int timerId, Milliseconds updateInterval, int syncCount)
    : callback_(std::move(callback)), timerId_(timerId),
      updateInterval_(updateInterval > 0ms ? updateInterval : DEFAULT_INTERVAL), syncCount_(syncCount)
{
    setObjectName(name);
    setCountdownEnd(countdownEnd);
    startTimer();
}

void CountDownTimer::setCountdownEnd(const QDateTime& end)
{
    countdownEnd_ = end;
    syncCountdownValue();
}

void CountDownTimer::startTimer()
{
    // A second connection would make each tick count twice.
    if (sharedTimer_)
        return;
    sharedTimer_ = SharedTimer::join(timerId_, updateInterval_);
    connect(sharedTimer_.get(), &SharedTimer::ticked, this, &CountDownTimer::step);
}

void CountDownTimer::stopTimer()
{
    // `left` keeps the timer alive until the disconnect is done, even when this was its last
    // holder.
    if (const auto left = std::exchange(sharedTimer_, nullptr))
        left->disconnect(this);
}

void CountDownTimer::step()
{
    const auto interval = static_cast<double>(updateInterval_.count());
    if (!setCountdownValue(countdownValue_ - interval))
        return;
    // With steps of 1000, a value of 1500 falls to 500 and completes. Steps that complete do not
    // count towards the next alignment.
    if (countdownValue_ < interval)
        report(timerComplete);
    else if (++tickCount_ == syncCount_)
        syncCountdownValue();
}

void CountDownTimer::syncCountdownValue()
{
    tickCount_ = 0;
    if (!countdownEnd_.isValid()) {
        if (setCountdownValue(0))
            stopTimer();
        return;
    }
    const double remaining =
        static_cast<double>(countdownEnd_.toMSecsSinceEpoch()) - StaticUtils::serverTimeMsecs();
    if (remaining > 0) {
        setCountdownValue(remaining);
        return;
    }
    Logging::debug("CountDownTimer:syncCountdownValue(): Timer complete is fired, value = ",
                   StaticUtils::formatSeconds(countdownValue_ / 1000));
    // Completion is reported even when the value was already 0 and no change was announced.
    if (setCountdownValue(0))
        report(timerComplete);
}

bool CountDownTimer::setCountdownValue(double value)
{
    if (!assign(countdownValue_, value))
        return true;
    const QPointer<CountDownTimer> alive(this);
    if (report(timer))
        Q_EMIT countdownValueChanged();
    return alive;
}

bool CountDownTimer::report(Kind kind)
{
    const QPointer<CountDownTimer> alive(this);
    // The copy keeps the function alive while it runs, even if it destroys this object and
    // `callback_` with it.
    if (const Callback callback = callback_)
        callback(kind, countdownValue_);
    return alive;
}

} // namespace spincup

#include "CountDownTimer.moc"
