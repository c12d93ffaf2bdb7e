#pragma once

#include "platform/runtime/ObservableList.h"
#include "platform/runtime/Timer.h"
#include "tournament/records/Standings.h"

namespace spincup {

class SpincupVO;

using StatusDetailsPtr = std::shared_ptr<const SpincupStatusDetailsVO>;

/// The best players of one instance. While its updates run it keeps itself fresh.
class SpincupTopRankList {
public:
    using Entries = ObservableList<std::shared_ptr<SpincupRankV21VO>>;

    /// How often a list of each length asks, unless the setting of the same name says otherwise.
    static constexpr Milliseconds UPDATE_TIMER_INTERVAL_DELAY_10 = 60s;
    static constexpr Milliseconds UPDATE_TIMER_INTERVAL_DELAY_25 = 60s;
    static constexpr Milliseconds UPDATE_TIMER_INTERVAL_DELAY_100 = 60s;
    /// How long after the end the final standings are asked for.
    static constexpr Milliseconds UPDATE_TIMER_ADDED_DELAY = 5s;
    /// How long a missing answer is waited for.
    static constexpr Milliseconds UPDATE_TIMER_ERROR_DELAY = 10s;

    SpincupTopRankList(const SpincupVO& tourney, int playerCount)
        : tourney_(tourney), playerCount_(playerCount)
    {}

    int playerCount() const { return playerCount_; }
    Entries& topList() { return topList_; }

    void runUpdates();
    void stopUpdates();
    /// Null empties the list.
    void setStatusDetails(StatusDetailsPtr details);
    /// Asks now, and again and again until details arrive or the updates are stopped.
    void requestTopRankList();

    Milliseconds updateTimerInterval() const;

private:
    void setTopRankUpdateTimer();
    void requestAfter(Milliseconds delay);

    const SpincupVO& tourney_;
    int playerCount_;
    StatusDetailsPtr status_;
    Entries topList_;
    bool updatesRunning_ = false;
    Timer rankTimer_;
};

} // namespace spincup
