#pragma once

#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"

#include <gmock/gmock.h>

#include <QStringList>

#include <functional>
#include <mutex>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
QT_END_NAMESPACE

namespace spincup {

/// Keeps the log instead of printing it, and prints its end if the test has failed.
class CapturedLog {
public:
    CapturedLog();
    ~CapturedLog();

    /// Each as "LEVEL message".
    QStringList lines() const;
    int count(const QString& piece) const;
    bool contains(const QString& piece) const { return count(piece) > 0; }

private:
    mutable std::mutex mutex_;
    QStringList lines_;
};

/// A test with process-wide state of its own, a clock that it steps, and the log.
class ScopedTest : public testing::Test {
protected:
    /// Serves sockets, other threads and the calls due now until `condition` holds. The clock stands still.
    /// False if it has not come to hold after a generous real while.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    CapturedLog log;
    ProcessScope scope{std::make_unique<SteppedScheduler>()};
    SteppedScheduler& clock = static_cast<SteppedScheduler&>(scheduler());
};

} // namespace spincup
