#pragma once

#include "tournament/lobby/SpincupVO.h"

namespace spincup {

/// Keeps the winnings to beat fresh. It asks again an interval after each answer, repeats a question that
/// goes unanswered, and plans nothing past the tournament's end.
class WinboxRefresh : public QObject {
    Q_OBJECT
    /// What was last heard, which may be of an earlier tournament.
    SPINCUP_OBSERVABLE(std::optional<SpincupWinboxLimitVO>, dynamicPrizeData, setDynamicPrizeData, {})

public:
    static constexpr Milliseconds UPDATE_TIMER_INTERVAL_DELAY = 10s;
    static constexpr Milliseconds UPDATE_TIMER_ERROR_DELAY = 2s;

    WinboxRefresh();

    void setActiveTourney(TourneyPtr tourney);
    void setRunUpdates(bool run);

private:
    void takeWinboxData();
    void setUpdateTimer();
    void requestWinboxData();

    Milliseconds interval_;
    TourneyPtr activeTourney_;
    Watches tourneyWatch_;
    bool runUpdates_ = false;
    QDateTime lastDataTime_;
    Timer updateTimer_;
};

} // namespace spincup
