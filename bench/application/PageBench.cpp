// Page changes, title loads and screens at rest, in the whole application.

#include "application/TimedPlayer.h"
#include "popups/frame/KVNPopupManager.h"
#include "popups/frame/windows/PopupWindow.h"
#include "popups/tournament/messages/SpincupPlayerMessagePopupFB.h"
#include "practice/players/Mailbox.h"
#include "server/model/MainModel.h"
#include "shell/session/PlayerMessageChain.h"
#include "support/application/Career.h"

#include <QMetaEnum>
#include <QThreadPool>

namespace spincup {
namespace {

using Page = SpincupModel::Page;

/// A turn of the event loop that is longer than a frame at 60 Hz is a hitch that the player sees.
constexpr double FRAME_MS = 1000.0 / 60;

/// Keeps the longest turn of the event loop, and where it was.
class Stalls {
public:
    void add(const QString& place, const std::vector<TimedPlayer::Frame>& frames)
    {
        const auto wall = [](const TimedPlayer::Frame& frame) { return frame.longestTurn.wall; };
        const Cost longest = std::ranges::max(frames, {}, wall).longestTurn;
        if (longest.wall > stalls_.percentile(100))
            worst_ = place;
        stalls_.add(longest);
    }

    double longest() { return stalls_.percentile(100); }

    void report(benchmark::State& state)
    {
        state.counters["median_ms"] = stalls_.percentile(50);
        state.counters["longest_ms"] = stalls_.percentile(100);
        state.counters["longest_cpu_ms"] = stalls_.percentile(100, &Cost::cpu);
        judge(state, stalls_.percentile(100) < FRAME_MS,
              "under a frame at 60 Hz; longest at " + worst_.toStdString());
    }

private:
    Samples stalls_;
    QString worst_;
};

QString nameOf(Page page)
{
    return QString(QMetaEnum::fromType<Page>().valueToKey(page))
        .remove("SPINCUP_")
        .remove("_SCREEN")
        .toLower();
}

/// A player with a result to look at, and a tournament in view.
struct Tourist : TimedPlayer {
    Tourist() : TimedPlayer(4 * 24h + 58min)
    {
        enterTourney(*this, static_cast<int>(Practice::FIVE_REELS), 1);
        advance(3min);
        closePopups();
    }

    /// Takes `visit` through every page after the login, with the step that leads there.
    void tour(const std::function<void(Page, const std::function<void()>&)>& visit)
    {
        const auto go = [&](Page page) {
            visit(page, [page] { tourneyModel().setTourneysUniverseCurrentPage(page); });
        };
        const auto pressDetails = [&] { stage.click("detailsButton"); };
        go(Page::SPINCUP_PLAY_LOBBY_SCREEN);
        visit(Page::SPINCUP_DETAILS_SCREEN, pressDetails);
        visit(Page::SPINCUP_PLAY_SCREEN, askToPlay);
        closePopups();
        go(Page::SPINCUP_RESULTS_SCREEN);
        visit(Page::SPINCUP_RESULTS_TOP100_SCREEN, pressDetails);
        go(Page::SPINCUP_LEADERBOARD_LOBBY_SCREEN);
        visit(Page::SPINCUP_LEADERBOARD_RANKS_SCREEN, pressDetails);
        for (const Page page :
             {Page::SPINCUP_ACHIEVEMENTS_SCREEN, Page::SPINCUP_CASHIER_SCREEN, Page::SPINCUP_HELP_SCREEN,
              Page::SPINCUP_HARROWFIN_SCREEN, Page::SPINCUP_MAIN_LOBBY_SCREEN})
            go(page);
    }
};

/// The frames from `input` on, until `isDone` holds or `limit` has passed.
std::vector<FrameTimer::Frame> playUntil(
    FrameTimer& timer, const std::function<bool()>& isDone, Milliseconds limit,
    const std::function<void()>& input = [] {})
{
    const Milliseconds end = steppedClock().elapsed() + limit;
    std::vector frames{timer.nextFrame(input)};
    while (!isDone() && steppedClock().elapsed() < end)
        frames.push_back(timer.nextFrame());
    return frames;
}

/// The window of the player's messages has zoomed in.
bool isMessageOpen()
{
    const auto* popup = KVNPopupManager::getInstance().findChild<SpincupPlayerMessagePopupFB*>();
    const auto* window = popup ? popup->findChild<PopupWindow*>() : nullptr;
    return window && window->parentItem() && window->scale() == 1;
}

/// Until the popup of a message has zoomed in.
std::vector<FrameTimer::Frame> zoomIn(FrameTimer& timer)
{
    auto frames = playUntil(timer, isMessageOpen, 3s);
    if (!isMessageOpen())
        throw std::runtime_error("The popup of a message did not open");
    return frames;
}

/// The welcome is asked for in the login's frames, which stay as they were. Its opening counts from the next.
void timeLogin(Stalls& stalls, Stalls& openings)
{
    const SteppedScope scope;
    RunningApplication app;
    FrameTimer timer(app);
    stalls.add("nickname", timer.play(300ms, [&] { app.stage.click("loginButton"); }));
    app.stage.click("nicknameInput");
    app.stage.type("Tester");
    stalls.add("login",
               playUntil(timer, KVNPopupManager::isActive, 3s, [&] { app.stage.click("loginButton2"); }));
    const auto opening = zoomIn(timer);
    stalls.add("welcome popup", opening);
    openings.add("welcome popup", opening);
    while (KVNPopupManager::isActive())
        stalls.add("first lobby", timer.play(300ms, KVNPopupManager::closeCurrentPopup));
}

/// A tournament's settlement comes with the next look for messages, from the frame in which it comes.
void timeSettlement(Tourist& app, Stalls& stalls, Stalls& openings)
{
    app.server.backend().transact([](practice::World& world) {
        practice::post(world, mainModel().playerID().toLongLong(), std::make_shared<TourneyRankMessageVO>());
    });
    std::vector opening{
        playUntil(app, KVNPopupManager::isActive, PlayerMessageChain::POLL_PERIOD + 1s).back()};
    std::ranges::copy(zoomIn(app), std::back_inserter(opening));
    stalls.add("settlement popup", opening);
    openings.add("settlement popup", opening);
    app.closePopups();
}

void stallOnPageChange(benchmark::State& state)
{
    Stalls stalls;
    Stalls openings;
    for (auto _ : state) {
        timeLogin(stalls, openings);
        Tourist app;
        app.tour([&](Page page, const auto& step) {
            stalls.add(nameOf(page), app.play(1s, step));
            if (app.page() != page)
                state.SkipWithError(qUtf8Printable("Did not get to " + nameOf(page)));
        });
        timeSettlement(app, stalls, openings);
    }
    state.counters["longest_popup_opening_ms"] = openings.longest();
    stalls.report(state);
}
BENCHMARK(stallOnPageChange)->Apply(playedOnce);

void stallOnTitleLoad(benchmark::State& state)
{
    TimedPlayer app;
    Stalls stalls;
    for (auto _ : state) {
        for (const auto& [title, tourney] : app.tourneysByTitle()) {
            app.lookAt(title);
            app.play(100ms);
            stalls.add(title, app.play(300ms, TimedPlayer::askToPlay));
            stalls.add(title + "'s first frame", app.play(300ms, KVNPopupManager::closeCurrentPopup));
            stalls.add(title + "'s first spin", app.play(300ms, [&] { app.pressSpin(); }));
        }
    }
    stalls.report(state);
}
BENCHMARK(stallOnTitleLoad)->Apply(playedOnce);

bool showsCountdown(Page page)
{
    return page <= Page::SPINCUP_LEADERBOARD_LOBBY_SCREEN || page == Page::SPINCUP_LEADERBOARD_RANKS_SCREEN;
}

void framesOnStillScreens(benchmark::State& state)
{
    constexpr auto WATCHED = 10s;
    Tourist app;
    bool isMet = true;
    for (auto _ : state) {
        app.tour([&](Page page, const auto& step) {
            app.play(1s, step);
            if (page == Page::SPINCUP_HARROWFIN_SCREEN) // its movie never rests
                return;
            app.closePopups();
            app.stage.moveTo({0, app.window.height() - 1});
            // The stepped clock runs far ahead of the threads that make pictures: each second, let them end
            // what the page has begun, as they would in a real one.
            for (int second = 0; second < 5; ++second) {
                app.play(1s);
                QThreadPool::globalInstance()->waitForDone();
            }
            const auto drawn = std::ranges::count(app.play(WATCHED), true, &TimedPlayer::Frame::isDrawn);
            state.counters[nameOf(page).toStdString()] = static_cast<double>(drawn);
            isMet = isMet && drawn <= (showsCountdown(page) ? WATCHED.count() : 0);
        });
    }
    judge(state, isMet, "frames in 10 s: none, or one a second where a countdown shows");
}
BENCHMARK(framesOnStillScreens)->Apply(playedOnce);

} // namespace
} // namespace spincup
