// What only a fresh process can tell: start-up time and memory.

#include "Samples.h"
#include "application/Probes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace spincup {
namespace {

/// A program from its start to one of its frames.
struct Start {
    Cost cost;
    double peakMegabytes = 0;
};

// Consumes lines up to and including the first that contains the words, so a second call searches
// only what follows. If the program ends, or stays silent for the 30 seconds that Qt waits by
// default, the whole benchmark run is aborted.
void awaitLine(QProcess& process, const char* words)
{
    for (;;) {
        while (process.canReadLine()) {
            if (process.readLine().contains(words))
                return;
        }
        if (!process.waitForReadyRead())
            qFatal("%s never said \"%s\"", qUtf8Printable(process.program()), words);
    }
}

// Covers all threads of the other process, and needs that process to be there still.
double cpuMillisecondsOf(const QProcess& process)
{
    clockid_t clock{};
    clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
    return millisecondsOn(clock);
}

/// Runs the program as it ships, up to the first frame that Qt logs after the line with `cue`, if any.
Start timeStart(const QString& program, const QStringList& arguments = {}, const char* cue = nullptr)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    // Together with the merged channels below, this brings Qt's log into the stream that awaitLine
    // reads.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    const Cost waited = Cost::of([&] {
        process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        // Frames logged before the cue are read and dropped here, so the next wait finds one that
        // came after it.
        if (cue)
            awaitLine(process, cue);
        awaitLine(process, "Frame rendered");
    });
    // Only the wall time of the wait is used, as its processor time is that of this waiting
    // thread; the program's own comes from its clock. Both that clock and the status must be read
    // before the kill.
    const Start start{{waited.wall, cpuMillisecondsOf(process)}, megabytesOf(process.processId(), "VmHWM")};
    process.kill();
    process.waitForFinished();
    return start;
}

Start emptyWindow()
{
    return timeStart("spincup-empty-window");
}

/// A first start, on which the practice server has its database to make.
Start loginScreen()
{
    const QTemporaryDir data;
    return timeStart("spincup", {"--data-dir", data.path(), "--size", "1024x720"}, "appCompleteHandler");
}

std::vector<double> figuresOfProbe(const QString& name)
{
    QProcess process;
    // Errors go straight to this program's own error stream, so that only figures are left to
    // parse.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {PROBE_OPTION, name});
    // No time limit, since a probe plays for long. What it printed stays buffered and can be read
    // after its end.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("The probe %s has failed", qUtf8Printable(name));
    std::vector<double> figures;
    while (process.canReadLine())
        figures.push_back(process.readLine().toDouble());
    return figures;
}

void startToLoginScreen(benchmark::State& state)
{
    Samples starts;
    Samples emptyStarts;
    for (auto _ : state) {
        // The two kinds of start alternate, so that a change in the machine's load touches both
        // sides of the ratio.
        emptyStarts.add(emptyWindow().cost);
        const Cost cost = loginScreen().cost;
        starts.add(cost);
        // Manual time is given in seconds: 1500 ms become 1.5. The empty window's start is not
        // part of it.
        state.SetIterationTime(cost.wall / 1000);
    }
    // A ratio of medians and not a median of ratios; of nine starts the median is the fifth.
    const double ratio = starts.percentile(50) / emptyStarts.percentile(50);
    state.counters["median_ms"] = starts.percentile(50);
    state.counters["empty_ms"] = emptyStarts.percentile(50);
    state.counters["to_empty"] = ratio;
    state.counters["cpu_to_empty"] =
        starts.percentile(50, &Cost::cpu) / emptyStarts.percentile(50, &Cost::cpu);
    judge(state, ratio <= 4, "at most 4 times an empty window");
}
BENCHMARK(startToLoginScreen)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

void peakMemoryOnPlayScreen(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state)
        peak = figuresOfProbe("play-screen").at(0);
    const double empty = emptyWindow().peakMegabytes;
    state.counters["peak_mb"] = peak;
    state.counters["empty_mb"] = empty;
    state.counters["to_empty"] = peak / empty;
    judge(state, peak <= 4 * empty, "at most 4 times an empty window");
}
BENCHMARK(peakMemoryOnPlayScreen)->Apply(playedOnce);

void memoryGrowthOverAllTitles(benchmark::State& state)
{
    std::vector<double> figures;
    for (auto _ : state)
        figures = figuresOfProbe("rounds");
    // Each round prints two figures, resident memory and then heap. Round 2 is thus at indexes 2
    // and 3, and round 5 at 8 and 9; rounds count from 1.
    const auto resident = [&](int round) { return figures.at(2 * round - 2); };
    const auto heap = [&](int round) { return figures.at(2 * round - 1); };
    state.counters["round2_mb"] = resident(2);
    // Growth counts from the second round, so that what the first pass over the titles takes for
    // good is not held against the goal.
    state.counters["growth_mb"] = resident(5) - resident(2);
    state.counters["heap_growth_mb"] = heap(5) - heap(2);
    judge(state, resident(5) - resident(2) < 5, "under 5 MB from the second round to the fifth");
}
BENCHMARK(memoryGrowthOverAllTitles)->Apply(playedOnce);

} // namespace
} // namespace spincup
