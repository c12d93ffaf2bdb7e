#pragma once

#include "core/CountDownTimer.h"
#include "screens/play/active/TourneyEnding.h"
#include "server/model/AbstractPM.h"

namespace spincup {

/// The tournament that is being viewed or played, for the details screen and the play screen alike: what they
/// show of it, its countdown, and the polls that belong to the page and tab on show.
class SpincupDetailsScreenPM final : public AbstractPM {
    Q_OBJECT
    /// None also for a name that would lead out of the machines' folder.
    SPINCUP_OBSERVABLE(OptionalText, activeSlotUrl, setActiveSlotUrl, {})
    SPINCUP_OBSERVABLE(QString, duration, setDuration, {})
    /// Milliseconds; 0 once the end is declared.
    SPINCUP_OBSERVABLE(double, countdownValue, setCountdownValue, NOT_A_NUMBER)
    SPINCUP_OBSERVABLE(int, remainingPlayons, setRemainingPlayons, 0)
    SPINCUP_OBSERVABLE(bool, runMyStatsUpdates, setRunMyStatsUpdates, false)

public:
    enum Tab { PLAY_SCREEN_MYSTATS_TAB, PLAY_SCREEN_TOP100_TAB, PLAY_SCREEN_POWERUPS_TAB };

    /// Comes before the screens, so that it has taken in a new tournament by the time they hear of it.
    SpincupDetailsScreenPM();

    const TourneyPtr& activeTourney() const { return activeTourney_; }
    TourneyWinnings& winbox() { return winbox_; }
    /// Null until the details screen's first show.
    CountDownTimer* countdownTimer() const { return countdownTimer_.get(); }
    AmountVO startAmount() const;

    /// These change with the tournament, and are empty without one.
    SpincupTopRankList::Entries& activeSlotTop10() { return topList(&SpincupVO::top10Rank); }
    SpincupTopRankList::Entries& activeSlotTop25() { return topList(&SpincupVO::top25Rank); }
    SpincupTopRankList::Entries& activeSlotTop100() { return topList(&SpincupVO::top100Rank); }

    int selectedTabStatsBox() const { return selectedTabStatsBox_; }
    void setSelectedTabStatsBox(int tab);

    void showPlayHandler();
    /// Closes what floats over the play screen: the play-on notice and the power-up tooltip.
    void hidePlayHandler();
    void handleHide() override;
    void handleDestroy() override;

Q_SIGNALS:
    void activeTourneyChanged();
    void selectedTabStatsBoxChanged();
    /// The end of `tourney` has been carried out.
    void spincupInstanceEnd(const spincup::TourneyPtr& tourney);

private:
    void handleFirstShow() override;
    void handleSubsequentShows() override;

    void setActiveTourney(TourneyPtr tourney);
    SpincupTopRankList::Entries& topList(SpincupTopRankList& (SpincupVO::*list)());
    void setShowDetailsStatus(bool on);
    void setTimerStatus(bool on);
    void runPollsOfPage();
    void runOnly(const SpincupTopRankList* poll, bool myStats);

    void countdownHandler(CountDownTimer::Kind kind, double value);
    void stopSoonIfOver();
    void tourneyStop();
    void spinDoneHandler(const SpinResultPtr& result);

    TourneyPtr activeTourney_;
    int selectedTabStatsBox_ = PLAY_SCREEN_MYSTATS_TAB;
    SpincupTopRankList::Entries noRanks_;
    TourneyWinnings winbox_;
    TourneyEnding ending_{winbox_};
    std::unique_ptr<CountDownTimer> countdownTimer_;
    Timer overdueStop_;
    Watches serverWatches_;
};

} // namespace spincup
