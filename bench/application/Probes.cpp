/*
 * Plays a named scene in the present process and prints memory figures to standard output, one
 * number a line. The scenes drive the whole application on a stepped clock, then read the kernel's
 * status of this process and, between rounds, the heap's totals. The lines carry no labels, so
 * whoever reads them relies on their order.
 */
#include "application/Probes.h"

#include "application/TimedPlayer.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

#include <malloc.h>

namespace spincup {
namespace {

void print(const char* field)
{
    std::printf("%f\n", megabytesOf(QCoreApplication::applicationPid(), field));
}

/// From the login through both lobbies to a minute of five reels and a bonus game.
void playScreen()
{
    TimedPlayer app;
    app.play(1s);
    app.lookAt("vinetrot");
    app.play(1s);
    app.enter(Practice::FIVE_REELS);
    app.spinUntilBonusGame();
    for (int second = 0; second < 60; ++second) {
        if (app.closePopups(); app.canPick())
            app.pick();
        else if (app.isAtRest())
            app.pressSpin();
        app.advance(1s);
    }
    // The kernel keeps this peak for the life of the process, so one reading at the end covers the
    // whole scene.
    print("VmHWM");
}

void spinOnce(TimedPlayer& app, const QString& title)
{
    app.lookAt(title);
    app.askToPlay();
    app.await(title, [] { return tourneyServer().slotGUI() != nullptr; });
    app.closePopups();
    app.pressSpin();
    for (int step = 0; step < 8; ++step)
        app.advance(500ms);
}

/// After each round, what is resident and what of the heap is in use.
void rounds()
{
    TimedPlayer app;
    for (int round = 0; round < 5; ++round) {
        for (const auto& [title, tourney] : app.tourneysByTitle())
            spinOnce(app, title);
        app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
        app.advance(1s);
        print("VmRSS");
        const struct mallinfo2 heap = mallinfo2();
        // Adds the bytes in use in the arenas to those in mapped blocks, as large allocations
        // bypass the arenas.
        std::printf("%f\n", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20));
    }
}

} // namespace

bool runProbe(const QString& name)
{
    const std::map<QString, void (*)()> probes{{"play-screen", playScreen}, {"rounds", rounds}};
    const auto found = probes.find(name);
    if (found != probes.end())
        found->second();
    return found != probes.end();
}

double megabytesOf(qint64 processId, const char* field)
{
    QFile status(concat("/proc/", processId, "/status"));
    status.open(QIODevice::ReadOnly);
    const QRegularExpression line(concat(field, R"(:\s*(\d+) kB)"));
    // The status counts in kB: 204800 gives 200. A field that is not found gives 0.
    return line.match(QString(status.readAll())).captured(1).toDouble() / 1024;
}

} // namespace spincup
