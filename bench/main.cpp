/*
 * Runs either one named probe or the registered benchmarks in a single process, and tells which
 * from the arguments left after the benchmark library has taken its own.
 */
#include "application/Probes.h"
#include "common/Headless.h"
#include "common/Heap.h"
#include "platform/runtime/Logging.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    spincup::shareHeaps();
    benchmark::Initialize(&argc, argv);
    // Decided before the check below, which would refuse the probe's two arguments.
    const bool isProbe = argc == 3 && qstrcmp(argv[1], spincup::PROBE_OPTION) == 0;
    if (!isProbe && benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    spincup::Logging::redirect([](spincup::Logging::Level, const QString&) {});
    const spincup::Headless headless;
    const QGuiApplication application(argc, argv);
    if (isProbe)
        return spincup::runProbe(argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
