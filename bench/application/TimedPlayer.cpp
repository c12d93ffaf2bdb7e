#include "application/TimedPlayer.h"

#include "practice/players/Accounts.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/LobbyEvents.h"

#include <QFileInfo>

namespace spincup {

FrameTimer::FrameTimer(RunningApplication& app) : app_(app)
{
    // A frame that is drawn while input is handled ends a turn. The test pointer lets the loop run between
    // its move, its press and its release, which in the system's loop each come on a turn of their own.
    QObject::connect(&app.window, &QQuickWindow::frameSwapped, &owner_, [this] {
        frame_.isDrawn = true;
        endTurn();
    });
}

FrameTimer::Frame FrameTimer::nextFrame(const std::function<void()>& input)
{
    frame_ = {};
    turnStart_ = spent();
    input();
    splitDueCalls();
    steppedClock().advanceFrames(1);
    endTurn();
    app_.stage.settle();
    endTurn();
    return frame_;
}

std::vector<FrameTimer::Frame> FrameTimer::play(Milliseconds duration, const std::function<void()>& input)
{
    const Milliseconds end = steppedClock().elapsed() + duration;
    std::vector frames{nextFrame(input)};
    while (steppedClock().elapsed() < end)
        frames.push_back(nextFrame());
    return frames;
}

/// The system's scheduler leaves what a call posts to the next turn of the loop; the stepped one runs on.
void FrameTimer::splitDueCalls()
{
    endTurn();
    if (steppedClock().nextDue().value_or(Milliseconds::max()) <= steppedClock().elapsed())
        steppedClock().post(&owner_, [this] { splitDueCalls(); });
}

void FrameTimer::endTurn()
{
    const Cost now = spent();
    const Cost turn = now - std::exchange(turnStart_, now);
    frame_.total = frame_.total + turn;
    frame_.longestTurn = std::ranges::max(frame_.longestTurn, turn, {}, &Cost::wall);
}

Cost FrameTimer::spent() const
{
    const double serving = std::chrono::duration<double, std::milli>(app_.server.servingTime()).count();
    return Cost::now() - Cost{serving, serving};
}

TimedPlayer::TimedPlayer(Milliseconds age)
    : SteppedScope(age), FrameTimer(static_cast<RunningApplication&>(*this))
{
    for (const Currency currency : {Currency::CASH, Currency::GOLD}) {
        server.backend().transact([&](practice::World& world) {
            credit(world, mainModel().playerID().toLongLong(), currency, AmountVO(10'000'000));
        });
        GetAccountEvent(currency).dispatch();
    }
    advance();
    closePopups();
}

std::map<QString, TourneyPtr> TimedPlayer::tourneysByTitle()
{
    std::map<QString, TourneyPtr> longest;
    for (const TourneyPtr& instance : tourneyServer().tourneys().tourneyList()) {
        TourneyPtr& known = longest[QFileInfo(instance->definition().slotDef.moduleUrl).baseName()];
        if (!known || known->getRemainingTime() < instance->getRemainingTime())
            known = instance;
    }
    return longest;
}

void TimedPlayer::lookAt(const QString& title)
{
    constexpr double ENOUGH_MSECS = 15'000;
    navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    TourneyPtr instance;
    await("a tournament on " + title, [&] {
        instance = tourneysByTitle()[title];
        return instance && instance->getRemainingTime() > ENOUGH_MSECS;
    });
    closePopups();
    openDetails(instance);
}

void TimedPlayer::askToPlay()
{
    if (tourney().playerRegistered())
        tourneyModel().navigateToPlayScreen();
    else
        SpincupRegisterEvent(tourneyServer().activeTourney()).dispatch();
}

} // namespace spincup
