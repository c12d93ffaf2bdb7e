/*
 * Connects the fuzz targets to libFuzzer. At the start, the last part of the corpus folder's path
 * selects the target, whose seeds are written into that folder; from then on libFuzzer calls in
 * with inputs to run or to mutate. Both kinds of call use one global session, which the
 * initialising call must have set up before.
 */
#include "common/Headless.h"
#include "fuzz/targets/FuzzTarget.h"
#include "platform/runtime/Logging.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

// libFuzzer owns `main`, and calls the functions at the end of this file.

namespace spincup::fuzz {
namespace {

struct Session {
    // Takes `argc` by reference because Qt requires it, like `argv`, to stay valid as long as the
    // application object.
    Session(int& argc, char** argv) : application(argc, argv) {}

    QGuiApplication application;
    std::unique_ptr<FuzzTarget> target;
};

/// Never deleted: libFuzzer ends the process with `exit`, by when it is too late to end an application
/// object.
Session* session = nullptr;

void sow(const QDir& corpus, const QByteArrayList& seeds)
{
    corpus.mkpath(".");
    for (qsizetype index = 0; index < seeds.size(); ++index) {
        // The names depend only on the index, so a later run overwrites the seeds instead of
        // piling up copies.
        if (QFile file(corpus.filePath(concat("seed-", index))); file.open(QIODevice::WriteOnly))
            file.write(seeds[index]);
    }
}

void start(int& argc, char** argv)
{
    static const Headless headless;
    session = new Session(argc, argv);
    // Messages of the program and of Qt are dropped, which leaves the output to libFuzzer.
    Logging::redirect([](Logging::Level, const QString&) {});
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // The folder must be the first argument, before the flags. `corpus/NAME`, for example, selects
    // the target NAME.
    const QDir corpus(QCoreApplication::arguments().value(1));
    session->target = FuzzTarget::create(corpus.dirName());
    if (!session->target) {
        std::cerr << "usage: spincup-fuzz FOLDER/TARGET [libFuzzer's flags], where TARGET is one of "
                  << qPrintable(FuzzTarget::names().join(", ")) << '\n';
        std::exit(2);
    }
    // Happens during initialisation, before libFuzzer reads the corpus, so the seeds count from
    // the first run.
    sow(corpus, session->target->seeds());
}

} // namespace

extern "C" {

// Supplied by libFuzzer; it changes the bytes in place and returns their new size.
std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// What the application object would have freed.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    start(*argc, *argv);
    return 0;
}

int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    // The input is copied, as libFuzzer's buffer belongs to it. Whether the target accepted the
    // input is not passed on, so refused inputs may enter the corpus too.
    session->target->run(QByteArray(data, static_cast<qsizetype>(size)));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    // Seeded by libFuzzer, so that the same call gives the same mutation again.
    Random random(seed);
    const QByteArray changed =
        random() % 2 ? session->target->mutate({data, static_cast<qsizetype>(size)}, random) : QByteArray();
    // `data` has room for `maxSize` bytes. It is still unchanged here, so libFuzzer's own mutation
    // starts from the original input.
    if (changed.isEmpty() || std::cmp_greater(changed.size(), maxSize))
        return LLVMFuzzerMutate(data, size, maxSize);
    // The end of the copied range minus its start is the new size that libFuzzer expects.
    return static_cast<std::size_t>(std::ranges::copy(changed, data).out - data);
}

} // extern "C"

} // namespace spincup::fuzz
