#pragma once

#include "platform/runtime/Numbers.h"
#include "platform/runtime/Scheduler.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

namespace spincup {

/// Counts the milliseconds down to a moment of server time. All countdowns of one timer id step together.
/// Hold it directly, so that it ends with what its callback refers to; the callback may stop or destroy it.
class CountDownTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(double countdownValue READ countdownValue NOTIFY countdownValueChanged)

public:
    enum Kind {
        /// The value has changed.
        timer,
        /// Less than one step is left. This repeats on every step until the countdown is stopped.
        timerComplete,
    };
    using Callback = std::function<void(Kind, double value)>;

    static constexpr Milliseconds DEFAULT_INTERVAL = 1s;

    /// Starts running. The first value, and the completion of an end that has passed, reach `callback`
    /// before the constructor returns. Every `syncCount` steps the value is aligned with the server's clock.
    explicit CountDownTimer(const QString& name, Callback callback = {}, const QDateTime& countdownEnd = {},
                            int timerId = 1, Milliseconds updateInterval = DEFAULT_INTERVAL,
                            int syncCount = 1);

    QString name() const { return objectName(); }
    double countdownValue() const { return countdownValue_; }

    const QDateTime& countdownEnd() const { return countdownEnd_; }
    /// Aligns the value at once. No end gives 0 and stops the countdown.
    void setCountdownEnd(const QDateTime& end);

    /// Goes on from the value of its stop until its next step: an owner that shows it again gives it its end
    /// again as well.
    void startTimer();
    void stopTimer();
    bool isRunning() const { return sharedTimer_ != nullptr; }

Q_SIGNALS:
    void countdownValueChanged();

private:
    class SharedTimer;

    void step();
    void syncCountdownValue();
    /// These two say whether the countdown has outlived those that they told.
    bool setCountdownValue(double value);
    bool report(Kind kind);

    Callback callback_;
    QDateTime countdownEnd_;
    double countdownValue_ = NOT_A_NUMBER;
    int timerId_;
    Milliseconds updateInterval_;
    int syncCount_;
    int tickCount_ = 0;
    std::shared_ptr<SharedTimer> sharedTimer_;
};

} // namespace spincup
