/*
 * Joins the parts of the score tab and owns them as plain members. QML reads them through constant
 * pointers, while the setters take in the tournament, the winnings and the time.
 */
#pragma once

#include "screens/base/PlayerLookup.h"
#include "screens/play/scorebar/SpincupPlayerGoalBoxView.h"
#include "screens/play/scorebar/SpincupScoreBarView.h"
#include "screens/play/scorebar/WinboxRefresh.h"

namespace spincup {

/// The play screen's score tab: the time left, the goal box and the score bar.
class SpincupMyStatsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, countdownText, setCountdownText, {})
    Q_PROPERTY(spincup::PlayerLookup* player READ player CONSTANT)
    Q_PROPERTY(spincup::SpincupPlayerGoalBoxView* playerGoalBox READ playerGoalBox CONSTANT)
    Q_PROPERTY(spincup::SpincupScoreBarView* scoreBarBox READ scoreBarBox CONSTANT)

public:
    SpincupMyStatsView();

    // The pointers stay valid as long as this view does, and the caller must not delete them.
    PlayerLookup* player() { return &player_; }
    SpincupPlayerGoalBoxView* playerGoalBox() { return &playerGoalBox_; }
    SpincupScoreBarView* scoreBarBox() { return &scoreBarBox_; }

    // May be null, which clears the limits of both boxes.
    void setActiveTourney(const TourneyPtr& tourney);
    // Switches only the polling; the data already shown stays.
    void setRunUpdates(bool run) { refresh_.setRunUpdates(run); }
    void setCountdownValue(double milliseconds);
    void setWinPlayer(AmountVO winnings);

private:
    PlayerLookup player_;
    SpincupPlayerGoalBoxView playerGoalBox_;
    SpincupScoreBarView scoreBarBox_;
    WinboxRefresh refresh_;
};

} // namespace spincup
