#pragma once

#include "platform/runtime/Observable.h"
#include "tournament/records/SpincupDefinition.h"
#include "tournament/records/Standings.h"

#include <QQmlEngine>

namespace spincup {

/// The player's next goal in words: the tournament prize first, then a place among the best.
class SpincupPlayerGoalBoxView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Empty until both kinds of limits have been given.
    SPINCUP_PROPERTY(QString, goal, setGoal, {})

public:
    static constexpr auto tourneyPrizeGoal = "Your goal is to win \nthe Tourney Prize!";
    static constexpr auto topWinGoal = "Your goal is to finish \nin ";

    void setWinboxStaticData(const std::optional<SpincupPrizeLimitVO>& limits);
    void setWinboxDynamicData(const std::optional<SpincupWinboxLimitVO>& limits);
    void setWinPlayer(AmountVO winnings);

private:
    void calcAndUpdatePlayerGoal();

    std::optional<SpincupPrizeLimitVO> staticPrizeData_;
    bool hasDynamicData_ = false;
    AmountVO winPlayer_;
};

} // namespace spincup
