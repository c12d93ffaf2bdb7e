/*
 * Measures two things about machines: how long a frame takes while the reels spin, and how long a
 * title takes from loading to its first frame. Spinning frames are compared with BareReels, which
 * moves the same pictures with almost nothing else around them, so the verdict allows for the
 * speed of the computer. Times are taken by Samples and handed to the benchmark library as manual
 * time, and judge() applies the limits.
 */
#include "Samples.h"

#include "platform/clips/Fonts.h"
#include "platform/clips/MovieLoader.h"
#include "platform/runtime/ProcessScope.h"
#include "support/machine/HostedMachine.h"

#include <QSGImageNode>

namespace spincup {
namespace {

constexpr QSize SCREEN{1024, 720};
constexpr auto FIVE_REELS = "vinetrot";

/// The least that Qt Quick needs to show a picture.
class BarePicture : public QQuickItem {
public:
    BarePicture(QImage image, QRectF place, QQuickItem* parent) : QQuickItem(parent), image_(std::move(image))
    {
        setFlag(ItemHasContents);
        setPosition(place.topLeft());
        setSize(place.size());
    }

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override
    {
        // The image never changes, so the first node serves for the item's whole life.
        if (old)
            return old;
        QSGImageNode* node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image_));
        // The node deletes the texture along with itself; nothing else here keeps a pointer to it.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setRect(boundingRect());
        return node;
    }

    QImage image_;
};

/// Copies of a machine's spinning strips, each behind a plain clipping item, over a still of the cabinet.
class BareReels {
public:
    explicit BareReels(HostedMachine& machine)
    {
        QQuickItem* scene = stage_.window().contentItem();
        // Grabbed while the machine stands as the caller left it, so the caller must start the
        // spin before building this.
        new BarePicture(machine.stage.grab(), {{}, SCREEN}, scene);
        for (int number = 1; number <= 5; ++number) {
            const Clip* reel = machine.find(concat("reelpanel.reel", number));
            const auto* blurred = reel->findChild<Bitmap*>({}, Qt::FindDirectChildrenOnly);
            // The reel's visible part in scene coordinates, so that each mask covers the same
            // place as in the real machine.
            const QRectF window = reel->mapRectToScene(reel->clipRect());
            auto* mask = new QQuickItem(scene);
            mask->setPosition(window.topLeft());
            mask->setSize(window.size());
            mask->setClip(true);
            strips_.push_back(
                new BarePicture(blurred->picture().image(), {{}, blurred->bounds().size()}, mask));
        }
    }

    void advance()
    {
        // Moves down 70 a frame and then wraps. With a mask 210 high and a strip of 840, y goes
        // from 0 to 210 - 840 = -630, then -560 and so on to -70, and back to -630; the strip
        // covers the mask throughout.
        for (QQuickItem* strip : strips_)
            strip->setY(strip->y() < -70 ? strip->y() + 70 : strip->parentItem()->height() - strip->height());
        stage_.settle();
    }

private:
    Stage stage_{SCREEN};
    std::vector<QQuickItem*> strips_;
};

void machineFrameWhileFiveReelsSpin(benchmark::State& state)
{
    const ProcessScope scope(std::make_unique<SteppedScheduler>());
    HostedMachine machine(FIVE_REELS, SCREEN);
    machine.start().pressSpin();
    BareReels bareReels(machine);
    int framesDrawn = 0;
    // Connected after the set-up, so only frames from the measured loop count. The check after the
    // loop rejects a run in which fewer frames than iterations reached the window.
    QObject::connect(&machine.stage.window(), &QQuickWindow::frameSwapped, [&framesDrawn] { ++framesDrawn; });
    Samples frames;
    Samples bareFrames;
    for (auto _ : state) {
        state.SetIterationTime(frames.measure([&] {
            static_cast<SteppedScheduler&>(scheduler()).advanceFrames(1);
            machine.stage.settle();
        }) / 1000);
        // Measured in turn with the real frames, so both meet the same load on the computer. This
        // time is not added to the iteration's.
        bareFrames.measure([&] { bareReels.advance(); });
    }
    if (framesDrawn < state.iterations())
        state.SkipWithError("Some frames were not drawn");
    frames.report(state);
    bareFrames.report(state, "bare_");
    state.counters["p99_to_bare"] = frames.percentile(99) / bareFrames.percentile(99);
    // If the bare 99th percentile is 2 ms, the limit is 6 ms; at 4 ms three times would be 12, so
    // the 10 ms cap applies.
    judge(state, frames.percentile(99) < std::min(10.0, 3 * bareFrames.percentile(99)),
          "99th percentile under 10 ms, and at most three times that of bare items");
}
// A fixed count gives the 99th percentile a steady basis: about ten of the 1000 frames lie above
// it.
BENCHMARK(machineFrameWhileFiveReelsSpin)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

void loadToFirstFrame(const titles::Title& title, const MachineConfig& config, Stage& stage,
                      Owned<Clip>& root)
{
    MovieLoader loader;
    loader.load(
        QUrl("app:/" + title.moviePath()), [&root](Owned<Clip> loaded) { root = std::move(loaded); },
        [](const QString& reason) { qFatal("%s", qUtf8Printable(reason)); });
    // The load finishes through callbacks, so the scheduler and Qt's events are both driven until
    // the root arrives. A reported failure aborts the process, so it cannot leave this loop
    // waiting.
    while (!root) {
        static_cast<SteppedScheduler&>(scheduler()).advance(0ms);
        QCoreApplication::processEvents();
    }
    root->setParentItem(stage.window().contentItem());
    // A cast to a reference throws if the movie's root is not a server slot, where a pointer would
    // be null.
    dynamic_cast<IServerSlot&>(*root).init(config, Currency::DEFAULT, HostedMachine::TOURNAMENT);
    stage.settle();
}

void machineLoadToFirstFrame(benchmark::State& state, const titles::Title& title)
{
    const ProcessScope scope(std::make_unique<SteppedScheduler>());
    // Fonts, titles and the configuration are prepared once, outside the measured time.
    loadFonts();
    titles::registerTitles();
    const MachineConfig config = HostedMachine::configOf(title);
    Stage stage(SCREEN);
    Samples loads;
    for (auto _ : state) {
        Owned<Clip> root;
        state.SetIterationTime(loads.measure([&] { loadToFirstFrame(title, config, stage, root); }) / 1000);
        // Taking the machine down happens after the measurement, and the stage settles again so
        // that the next load does not pay for it.
        dynamic_cast<IServerSlot&>(*root).destroy();
        root.reset();
        stage.settle();
    }
    loads.report(state);
    // The 100th percentile is the slowest of the ten loads, so a single slow one misses the limit.
    judge(state, loads.percentile(100) < 150, "under 150 ms");
}

// The titles are known only at run time, so they are registered by a loop instead of the BENCHMARK
// macro. The constant exists to run that loop during static initialisation, before the benchmarks
// are started.
[[maybe_unused]] const bool REGISTERED = [] {
    for (const titles::Title& title : titles::allTitles()) {
        benchmark::RegisterBenchmark(qUtf8Printable("machineLoadToFirstFrame/" + title.name),
                                     machineLoadToFirstFrame, title)
            ->Iterations(10)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace spincup
