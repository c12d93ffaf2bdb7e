/*
 * Times the practice back end from three sides: spins that travel over HTTP and are saved to disk,
 * the decoding of one large reply, and the making of the back end with its HTTP front. All three
 * build their options in one place, with a fixed seed. The two that play also log a player in and
 * raise the balance before the timed loop, so that this set-up stays out of the figures.
 */
#include "Samples.h"
#include "platform/http/Http.h"
#include "platform/runtime/ProcessScope.h"
#include "practice/HttpFront.h"
#include "practice/contest/Entries.h"

#include "support/practice/TaskCaller.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

namespace spincup {
namespace {

using namespace practice;

constexpr int WEEKLY_ON_FIVE_REELS = 22;

/// The clock stands still, so that the tournament cannot end.
BackendOptions optionsFor(const QString& dataFolder)
{
    return {.dataFolder = dataFolder,
            .seed = 1,
            .clock = [now = systemTime()] { return now; },
            .offersEveryTitle = true};
}

void joinWithEndlessCredits(Backend& backend, TaskCaller& player)
{
    player.logIn("bench");
    player.choose(WEEKLY_ON_FIVE_REELS);
    player.registerNext();
    // Comes after the registration, since the entry is looked up by the player's ID in it. The
    // balance is set on a local object and written back by save.
    backend.transact([&](World& world) {
        Entry entry = Entry::find(world, player.entry.tourneyPlayerID).value();
        entry.seat.balance = units(1e9);
        entry.save(world);
    });
}

QByteArray postAndWait(const QString& url, const QByteArray& packet)
{
    QEventLoop loop;
    QByteArray reply;
    // The callback writes to locals by reference, which holds because the function stays in exec
    // until quit is called. The reply must arrive inside exec: a quit before it has no effect, and
    // the wait would go on.
    Http::send({url, packet, amf::CONTENT_TYPE}, &loop, [&](const HttpReply& outcome) {
        reply = outcome.body;
        loop.quit();
    });
    loop.exec();
    return reply;
}

/// Through the client's own HTTP stack.
void spinRoundTripSavedToDisk(benchmark::State& state)
{
    // Declared first and so destroyed last, after the player, the front and the back end.
    const ProcessScope scope(std::make_unique<SystemScheduler>());
    // Beside the program, since the system's temporary folder may live in memory.
    const QTemporaryDir folder(QCoreApplication::applicationDirPath() + "/bench");
    Backend backend(optionsFor(folder.path()));
    const HttpFront front(backend);
    TaskCaller player(std::bind_front(postAndWait, front.origin() + Backend::TASK_PATH));
    joinWithEndlessCredits(backend, player);

    Samples samples;
    for (auto _ : state)
        samples.measure([&] { player.ask(player.openingSpin()); });
    samples.report(state);
    // Of 1000 samples the 99th percentile is the 990th in ascending order, so the ten slowest
    // spins may miss the goal.
    judge(state, samples.percentile(99) < 20, "99th percentile under 20 ms");
}
BENCHMARK(spinRoundTripSavedToDisk)->Iterations(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// From the reply's bytes to its records. Goal: under 10 ms.
void decodeBatchOf500Spins(benchmark::State& state)
{
    Backend backend(optionsFor({}));
    TaskCaller player(backend);
    joinWithEndlessCredits(backend, player);
    player.attempt(SpincupBuyPowerUpRequest{.powerUpID = PowerUpIds::NUCLEAR});
    SpincupSpinRequest batch = player.openingSpin();
    batch.numberOfSpins = PowerUpIds::MAX_NUCLEAR_SPINS;
    // The exchange happens once, before the loop, so that each iteration decodes the same bytes
    // and neither play nor transport is timed.
    const QByteArray reply = player.exchange(batch);

    std::size_t results = 0;
    for (auto _ : state) {
        const amf::Value record = TaskCaller::responseIn(reply).transferObject;
        results = amf::fromValue<SpincupSpinResponseVO>(record).value().list.value().size();
    }
    state.counters["results"] = static_cast<double>(results);
}
BENCHMARK(decodeBatchOf500Spins)->Unit(benchmark::kMillisecond);

/// What the embedded back end adds to the client's first start.
void startPracticeBackend(benchmark::State& state)
{
    for (auto _ : state) {
        // A new folder for each iteration, so that no start finds the data of the one before.
        // Taking down the front, the back end and the folder falls within the timed body too.
        const QTemporaryDir folder;
        Backend backend(optionsFor(folder.path()));
        const HttpFront front(backend);
    }
}
BENCHMARK(startPracticeBackend)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace spincup
