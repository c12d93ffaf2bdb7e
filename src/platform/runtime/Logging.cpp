#include "platform/runtime/Logging.h"

#include <QtGlobal>

#include <array>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

namespace spincup {
namespace {

constexpr auto CATEGORY = "KVN";
constexpr auto FRAME_TIMES = "qt.scenegraph.time.renderloop";
constexpr auto THRESHOLD = Logging::Level::DEBUG;

void writeToConsole(Logging::Level level, const QString& message)
{
    const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss.zzz");
    const QString line = concat(time, " [", Logging::levelName(level), "] ", CATEGORY, " ", message, "\n");
    std::fputs(qUtf8Printable(line), stderr);
}

QString startLine()
{
    const QString level = Logging::levelName(THRESHOLD);
    return concat("Logging started at level ", level, ", tracing debugging: true, debug level set: ", level);
}

struct Log {
    std::mutex mutex;
    Logging::Output output = writeToConsole;
    bool started = false;
};

Log& theLog()
{
    static Log log;
    return log;
}

} // namespace

void Logging::redirect(Output output)
{
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.output = output ? std::move(output) : writeToConsole;
    log.started = false;
}

void Logging::keepConsoleToOwnLines()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& message) {
        // Qt times its frames under this category only when it is asked to, which the benchmarks do.
        if (context.category && std::strcmp(context.category, FRAME_TIMES) == 0)
            std::fputs(qUtf8Printable(message + '\n'), stderr);
    });
}

QString Logging::levelName(Level level)
{
    static constexpr std::array names{"ALL", "DEBUG", "INFO", "WARN", "ERROR", "FATAL"};
    return names.at(static_cast<std::size_t>(level));
}

void Logging::write(Level level, const QString& message)
{
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    if (!std::exchange(log.started, true))
        log.output(Level::FATAL, startLine());
    if (level >= THRESHOLD)
        log.output(level, message);
}

} // namespace spincup
