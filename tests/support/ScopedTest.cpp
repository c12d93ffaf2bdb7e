/*
 * Collects log lines under a lock while a test runs and prints the last of them if it failed, and
 * lets a test wait on real events while its stepped clock stands still.
 */
#include "support/ScopedTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <iostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QString's
// namespace.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace spincup {

CapturedLog::CapturedLog()
{
    Logging::redirect([this](Logging::Level level, const QString& message) {
        const std::scoped_lock lock(mutex_);
        lines_.append(concat(Logging::levelName(level), " ", message));
    });
}

CapturedLog::~CapturedLog()
{
    constexpr qsizetype linesShown = 30;
    // The redirected handler captures `this`, so it is taken out before the members go.
    Logging::redirect(nullptr);
    if (testing::Test::HasFailure()) {
        for (const QString& line : lines_.last(std::min(linesShown, lines_.size())))
            std::cerr << "  log: " << line.left(300).toStdString() << '\n';
    }
}

QStringList CapturedLog::lines() const
{
    const std::scoped_lock lock(mutex_);
    return lines_;
}

int CapturedLog::count(const QString& piece) const
{
    return static_cast<int>(lines().filter(piece).size());
}

bool ScopedTest::waitUntil(const std::function<bool()>& condition)
{
    const QDeadlineTimer patience(60s);
    QTimer lookAgain; // for conditions that another thread makes true without waking this one
    lookAgain.start(5ms);
    for (clock.advance(0ms); !condition(); clock.advance(0ms)) {
        if (patience.hasExpired())
            return false;
        // Blocks until an event comes; the tick of `lookAgain` ends each wait after about 5 ms, so
        // the deadline gets its turn too.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace spincup
