#pragma once

#include "platform/runtime/Timer.h"
#include "widgets/view/Input.h"

#include <QQmlEngine>

namespace spincup {

/// A view's timer, on the scheduler. While `running`, it counts `ticks` from 0, and stops counting at `limit`
/// unless that is 0.
class SchedulerTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SPINCUP_INPUT(bool, running, setRunning, false)
    SPINCUP_INPUT(int, interval, setInterval, 1000)
    SPINCUP_INPUT(int, limit, setLimit, 0)
    SPINCUP_PROPERTY(int, ticks, setTicks, 0)

public:
    explicit SchedulerTimer(QObject* parent = nullptr);

private:
    void restart();
    void tick();

    Timer timer_;
};

} // namespace spincup
