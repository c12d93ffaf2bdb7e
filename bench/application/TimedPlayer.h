#pragma once

#include "Samples.h"
#include "platform/runtime/ProcessScope.h"
#include "support/play/TourneyPlayer.h"

namespace spincup {

inline SteppedScheduler& steppedClock()
{
    return static_cast<SteppedScheduler&>(scheduler());
}

/// A scope whose clock already stands at `age`.
struct SteppedScope {
    explicit SteppedScope(Milliseconds age = 0ms) { steppedClock().advance(age); }

    ProcessScope scope{std::make_unique<SteppedScheduler>()};
};

/// Draws the application frame by frame, and times it. The practice server's work does not count, since the
/// game leaves that to other threads.
class FrameTimer {
public:
    /// What a logical frame costs the event loop, its drawing included.
    struct Frame {
        Cost total;
        Cost longestTurn;
        bool isDrawn = false;
    };

    explicit FrameTimer(RunningApplication& app);

    /// One logical frame, which begins with `input`.
    Frame nextFrame(const std::function<void()>& input = [] {});
    /// Draws `duration`, which begins with `input`.
    std::vector<Frame> play(
        Milliseconds duration, const std::function<void()>& input = [] {});

private:
    void splitDueCalls();
    void endTurn();
    Cost spent() const;

    RunningApplication& app_;
    QObject owner_;
    Frame frame_;
    Cost turnStart_;
};

/// A wealthy player of the whole application, in a scope of its own.
class TimedPlayer : private SteppedScope, public TourneyPlayer, public FrameTimer {
public:
    explicit TimedPlayer(Milliseconds age = 0ms);

    /// The longest of the running tournaments on each title, by the title's name.
    static std::map<QString, TourneyPtr> tourneysByTitle();
    /// Goes to the details of a tournament on that title which is not about to end.
    void lookAt(const QString& title);
    /// Asks for the machine of the tournament on show, and buys in if need be.
    static void askToPlay();
};

} // namespace spincup
