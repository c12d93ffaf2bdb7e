#pragma once

#include "core/CountDownTimer.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Timer.h"
#include "server/model/AbstractPM.h"
#include "tournament/model/SpincupLeaderboardData.h"

namespace spincup {

/// Chooses the board that the main lobby's strip shows, and moves on to the next one every ten seconds.
class SpincupMainLobbyLeaderboardPM final : public AbstractPM {
    Q_OBJECT
    /// Milliseconds to the end of the board on show; none before there has been one.
    SPINCUP_OBSERVABLE(std::optional<double>, countdownValue, setCountdownValue, {})

public:
    static constexpr std::chrono::seconds LEADERBOARD_ROTATE_INTERVAL_SECS{10};

    SpincupMainLobbyLeaderboardPM();

    SpincupLeaderboardData& leaderboardData() const { return leaderboardData_; }
    SpincupLeaderboardData::Entries& rankData() const { return leaderboardData_.leaderboardDisplayData(); }

    /// 0 is bronze, 1 silver and 2 gold.
    int selectedTabId() const { return selectedTabId_; }
    /// The tab stays for a full period, even if it is the one on show.
    void setSelectedTabId(int id);

    void initHandler();
    void handleHide() override;
    void handleDestroy() override;

Q_SIGNALS:
    void selectedTabIdChanged();

private:
    void handleFirstShow() override;
    void handleSubsequentShows() override;
    void startRotation();
    void selectNextLeaderboard();
    void updateLeaderboard();
    void initCountdown();

    SpincupLeaderboardData& leaderboardData_;
    int selectedTabId_ = 0;
    Timer updateTimer_;
    std::optional<CountDownTimer> countdown_;
};

/// The main lobby's presentation model, whose only state is that of the strip.
class SpincupMainLobbyScreenPM final : public AbstractPM {
public:
    SpincupMainLobbyScreenPM();

    SpincupMainLobbyLeaderboardPM leaderboardPM;

private:
    void handleFirstShow() override;
};

} // namespace spincup
