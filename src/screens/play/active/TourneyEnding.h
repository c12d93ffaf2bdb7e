#pragma once

#include "platform/runtime/Timer.h"
#include "screens/play/active/TourneyWinnings.h"

namespace spincup {

/// The end of the active tournament: declared when the time is up, carried out once no spin is running and no
/// Nuclear batch is out.
class TourneyEnding : public QObject {
    Q_OBJECT

public:
    /// How long the result of a spin that the end waited for stays on show before the end notice.
    static constexpr Milliseconds LAST_SPIN_SHOWN = 1s;

    explicit TourneyEnding(const TourneyWinnings& winbox) : winbox_(winbox) {}

    /// Switches the machine's buttons off, and carries the end out if it can.
    void declare();
    /// Does nothing unless an end is pending and no spin is running or batch out.
    void handleTourneyEnd();
    /// Forgets a pending end, whose tournament is no longer the active one.
    void drop();
    bool isPending() const { return tourneyComplete_; }

Q_SIGNALS:
    void ended(const spincup::TourneyPtr& tourney);

private:
    void carryOut();

    const TourneyWinnings& winbox_;
    bool tourneyComplete_ = false;
    bool waitedForSpin_ = false;
    Timer lastSpinShown_;
};

} // namespace spincup
