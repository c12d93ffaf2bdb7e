/*
 * Captures standard error while it logs through Qt and through Logging, and checks that Qt's
 * messages are held back unless their category was enabled by a rule.
 */
#include "platform/runtime/Logging.h"

#include <gmock/gmock.h>

#include <QLoggingCategory>

namespace spincup {
namespace {

using testing::EndsWith;

Q_LOGGING_CATEGORY(platformPlugin, "qt.qpa.plugin")
Q_LOGGING_CATEGORY(frameTimes, "qt.scenegraph.time.renderloop")

TEST(LoggingTest, TheConsoleShowsTheStartLineAndItsOwnLinesButNothingOfQt)
{
    // The handler in place is set aside so that messages reach the console, and is put back once
    // the capture has ended.
    const QtMessageHandler failsTheTest = qInstallMessageHandler(nullptr);
    Logging::keepConsoleToOwnLines();
    Logging::redirect(nullptr);
    // The capture begins after redirect() and still holds the start line, so that line is written
    // later than redirect().
    testing::internal::CaptureStderr();
    qWarning("libpng warning: iCCP: known incorrect sRGB profile");
    qCWarning(platformPlugin) << "Could not load the platform plug-in";
    qDebug() << "A line of Qt's";
    Logging::debug("LoggingTest.run(): ", 7);
    // Off unless asked for, as the benchmarks ask.
    QLoggingCategory::setFilterRules("qt.scenegraph.time.renderloop=true");
    qCDebug(frameTimes) << "Frame rendered";
    QLoggingCategory::setFilterRules({});
    const QString console = QString::fromStdString(testing::internal::GetCapturedStderr());
    qInstallMessageHandler(failsTheTest);

    const QStringList lines = console.split('\n', Qt::SkipEmptyParts);
    // Of the five messages sent, the two warnings and the qDebug line are missing; the other two
    // follow the start line.
    ASSERT_EQ(lines.size(), 3) << console.toStdString();
    EXPECT_THAT(
        lines[0].toStdString(),
        EndsWith(" [FATAL] KVN Logging started at level DEBUG, tracing debugging: true, debug level set: "
                 "DEBUG"));
    EXPECT_THAT(lines[1].toStdString(), EndsWith(" [DEBUG] KVN LoggingTest.run(): 7"));
    EXPECT_EQ(lines[2], "Frame rendered");
}

} // namespace
} // namespace spincup
