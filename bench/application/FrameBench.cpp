// What the frames of the whole application cost, and when there are any.

#include "application/TimedPlayer.h"
#include "machine/engine/reels/ReelMc.h"
#include "support/application/Career.h"

namespace spincup {
namespace {

// Drawn frames wanted from a scene. With 500 the 99th percentile is the 495th, so five may be
// slower; countUp asks for 125, where it is the 124th and just one may.
constexpr std::size_t FRAMES = 500;

// Logical frames without a swap are left out, since they would pull the percentiles down.
void addIfDrawn(Samples& samples, const TimedPlayer::Frame& frame)
{
    if (frame.isDrawn)
        samples.add(frame.total);
}

void reportFrames(benchmark::State& state, Samples& frames)
{
    frames.report(state);
    state.counters["frames"] = static_cast<double>(frames.count());
    // The percentile of no samples is 0, which would meet the goal; the count keeps a scene that
    // drew nothing from passing.
    judge(state, frames.count() > 0 && frames.percentile(99) < 10, "99th percentile under 10 ms");
}

const ReelMc& firstReel(const TimedPlayer& app)
{
    return *app.machine().child<ReelMc>("slotmachineHolder.reelpanel.reel1");
}

bool areReelsMoving(const TimedPlayer& app)
{
    return std::ranges::any_of(app.machine().findChildren<ReelMc*>(),
                               [](const ReelMc* reel) { return reel->status() != ReelMc::Status::STOPPED; });
}

/// Spins and picks until so many frames have been drawn of which `counts` holds afterwards.
Samples framesOfPlay(TimedPlayer& app, std::size_t wanted, const std::function<bool()>& counts)
{
    Samples frames;
    // The limit is on the stepped clock, so it means ten minutes of play and not of waiting. When
    // it runs out, fewer frames than wanted are returned.
    for (const Milliseconds end = scheduler().elapsed() + 10min;
         frames.count() < wanted && scheduler().elapsed() < end;) {
        app.closePopups();
        if (app.canPick())
            app.pick();
        else if (app.isAtRest())
            app.pressSpin();
        // The predicate runs after every frame, drawn or not. For countUp this matters, since
        // asking also clears its flag.
        if (const TimedPlayer::Frame frame = app.nextFrame(); counts())
            addIfDrawn(frames, frame);
    }
    return frames;
}

Samples spin()
{
    TimedPlayer app;
    app.enter(Practice::FIVE_REELS);
    return framesOfPlay(app, FRAMES, [&] { return areReelsMoving(app); });
}

Samples countUp()
{
    TimedPlayer app;
    app.enter(Practice::FIVE_REELS);
    bool hasCounted = false;
    const QObject listener;
    QObject::connect(&tourneyServer(), &SlotServerEvents::slotCountUp, &listener, [&] { hasCounted = true; });
    // Reading the flag resets it, so a frame counts only if the signal came since the last
    // question.
    return framesOfPlay(app, FRAMES / 4, [&] { return std::exchange(hasCounted, false); });
}

Samples bonusGame()
{
    TimedPlayer app;
    app.enter(Practice::FIVE_REELS);
    Samples frames;
    // One bonus game may be too short, so further ones are played. The inner loop sees each game
    // through to its end, and the total can pass FRAMES.
    while (frames.count() < FRAMES) {
        app.spinUntilBonusGame();
        while (app.bonusGame() && app.bonusGame()->visible()) {
            if (app.closePopups(); app.canPick())
                app.pick();
            addIfDrawn(frames, app.nextFrame());
        }
    }
    return frames;
}

Samples nuclearReplay()
{
    TimedPlayer app;
    app.enter(Practice::FIVE_REELS);
    app.returnWith([](practice::Seat& seat) { seat.balance = AmountVO(seat.balance.cents * 4); });
    app.buyPowerUp("Nuclear");
    Samples frames;
    // Ends early once the power-up is no longer active, so the samples may be fewer than FRAMES,
    // or none if it never was.
    while (frames.count() < FRAMES && tourneyServer().powerUps().isActive(PowerUpIds::NUCLEAR))
        addIfDrawn(frames, app.nextFrame());
    return frames;
}

/// The list scrolls by pages.
Samples top100()
{
    constexpr int DAILY_FROM_MIDNIGHT = 17;
    // The clock starts at 11:58 and the three minutes below carry it past twelve hours before the
    // results are opened.
    TimedPlayer app(11h + 58min);
    enterTourney(app, DAILY_FROM_MIDNIGHT, 1);
    app.advance(3min);
    app.closePopups();
    app.navigateTo(SpincupModel::SPINCUP_RESULTS_SCREEN);
    app.click("detailsButton");
    Samples frames;
    // Even passes page right and odd ones left, each until its arrow is disabled. The click is the
    // frame's input, so its cost is in the sample.
    for (int pass = 0; pass < 12; ++pass) {
        QQuickItem* arrow = app.stage.find(pass % 2 == 0 ? "buttonRight" : "buttonLeft");
        while (arrow && arrow->isEnabled())
            addIfDrawn(frames, app.nextFrame([&] { app.stage.click(arrow); }));
    }
    return frames;
}

void frameCost(benchmark::State& state, Samples (*scene)())
{
    Samples frames;
    for (auto _ : state)
        frames = scene();
    reportFrames(state, frames);
}
BENCHMARK_CAPTURE(frameCost, spin, spin)->Apply(playedOnce);
BENCHMARK_CAPTURE(frameCost, countUp, countUp)->Apply(playedOnce);
BENCHMARK_CAPTURE(frameCost, bonusGame, bonusGame)->Apply(playedOnce);
BENCHMARK_CAPTURE(frameCost, nuclearReplay, nuclearReplay)->Apply(playedOnce);
BENCHMARK_CAPTURE(frameCost, top100, top100)->Apply(playedOnce);

/// Over a slow network, for which the reels must not wait.
void tapToReelsMoving(benchmark::State& state)
{
    TimedPlayer app;
    app.enter(Practice::FIVE_REELS);
    app.server.setLatency(1s);
    app.play(1s);
    // Starts at 1 for the frame of the tap itself; each further frame until the reels spin adds
    // one. Reels that spin after the second frame give 2 and meet the goal. The cap of 100 ends
    // the wait if they never do, and then the goal is missed.
    int frames = 1;
    Samples taps;
    for (auto _ : state) {
        taps.add(app.nextFrame([&] { app.pressSpin(); }).total);
        for (; firstReel(app).status() != ReelMc::Status::SPINNING && frames < 100; ++frames)
            app.nextFrame();
    }
    state.counters["logical_frames"] = frames;
    state.counters["first_tap_ms"] = taps.percentile(100);
    judge(state, frames <= 2, "at most two logical frames");
}
BENCHMARK(tapToReelsMoving)->Apply(playedOnce);

} // namespace
} // namespace spincup
