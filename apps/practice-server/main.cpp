#include "common/CommandLine.h"
#include "practice/HttpFront.h"
#include "practice/Secrets.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <thread>

using namespace spincup;
using namespace std::chrono_literals;

namespace {

/// How long the server may take to end once it is asked to. A request that it is still reading or answering
/// then, or one that waits for the database, is cut off as a kill would cut it: the database keeps every
/// transaction that it confirmed, and the client hears no answer to the one that it did not.
constexpr auto ENDING_TIME = 1s;

void addOptions(CommandLine& commandLine)
{
    commandLine.addOptions({
        {"data-dir", "Keep players and tournaments in <folder>.", "folder"},
        {"port", "Listen on <port> of the loopback interface; 0 means any that is free.", "port", "8642"},
        {"seed", "Draw spins and rivals from <number>. It counts only for a new data folder.", "number"},
        {"secret-file", "Read the signing secret from <file>, which is made if it is missing.", "file"},
        {"all-titles", "Offer every title, also those whose movies are not installed."},
    });
}

quint64 numberOption(const CommandLine& commandLine, const QString& name, quint64 largest)
{
    bool isNumber = false;
    const quint64 number = commandLine.value(name).toULongLong(&isNumber);
    if (!isNumber || number > largest)
        commandLine.fail(concat("--", name, " needs a whole number from 0 to ", largest));
    return number;
}

QString pathOption(const CommandLine& commandLine, const QString& name, const QString& fallback)
{
    const QString path = commandLine.isSet(name) ? commandLine.value(name) : fallback;
    if (path.isEmpty())
        commandLine.fail(concat("--", name, " needs a path"));
    return path;
}

/// Threads inherit the mask, so the signals that are held back here reach only the one that waits for them.
sigset_t holdBackEndingSignals()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGINT);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    return ending;
}

/// Ends the process when `time` has passed, unless the thread that this gives has been stopped by then.
std::jthread endAfter(std::chrono::milliseconds time)
{
    return std::jthread([time](const std::stop_token& stopped) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any stopping;
        stopping.wait_for(lock, stopped, time, [] { return false; });
        if (!stopped.stop_requested())
            std::_Exit(EXIT_SUCCESS);
    });
}

void announce(const practice::HttpFront& front, const QString& secretFile)
{
    QTextStream out(stdout);
    out << "Listening on " << front.origin() << "\nThe signing secret is in " << secretFile
        << "\nClients need it as their \"signing-secret\" to buy anything, and these settings:\n";
    for (const auto& [key, value] : front.settings())
        out << key << '=' << value << '\n';
}

void serve(const CommandLine& commandLine)
{
    const auto port =
        static_cast<int>(numberOption(commandLine, "port", std::numeric_limits<quint16>::max()));
    practice::BackendOptions options{.offersEveryTitle = commandLine.isSet("all-titles")};
    if (commandLine.isSet("seed"))
        options.seed = numberOption(commandLine, "seed", std::numeric_limits<quint64>::max());
    options.dataFolder = pathOption(commandLine, "data-dir",
                                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QString secretFile =
        pathOption(commandLine, "secret-file", QDir(options.dataFolder).filePath("signing-secret"));
    options.secret = practice::loadOrCreateSecret(secretFile);

    const sigset_t ending = holdBackEndingSignals();
    // Made first so that it outlives the front and the back end, whose ends it bounds.
    std::jthread deadline;
    practice::Backend backend(options);
    const practice::HttpFront front(backend, port);
    announce(front, secretFile);
    int received = 0;
    sigwait(&ending, &received);
    deadline = endAfter(ENDING_TIME);
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine(
        "The practice back end of Spincup: game server, purchase service and profile service.");
    addOptions(commandLine);
    commandLine.read(argc, argv);

    const QCoreApplication application(argc, argv);
    try {
        serve(commandLine);
    } catch (const std::runtime_error& error) {
        commandLine.fail(error.what());
    }
}
