/*
 * Holds the score bar's state for QML: four labelled lines, the player's marker and the prize
 * texts. Limits, ranked amounts, winnings and height arrive separately and in no fixed order. They
 * are kept here, so that a change to one can rebuild the scale with the others.
 */
#pragma once

#include "platform/runtime/Observable.h"
#include "screens/play/scorebar/ScoreScale.h"
#include "tournament/records/SpincupDefinition.h"
#include "tournament/records/Standings.h"

#include <QQmlEngine>

namespace spincup {

/// One line across the score bar, with the labels on its two sides.
class ScoreLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// 0 hides it.
    SPINCUP_PROPERTY(int, position, setPosition, ScoreScale::HIDDEN)
    SPINCUP_PROPERTY(QString, name, setName, {})
    SPINCUP_PROPERTY(QString, score, setScore, {})
    SPINCUP_PROPERTY(QString, toolTip, setToolTip, {})

public:
    // Sets the position and the score text together; the name and tooltip are set apart from it,
    // when prize limits arrive.
    void place(int y, AmountVO amount);
};

/// What the score bar shows. A count-up only moves the marker; the lines move when what they stand for does.
class SpincupScoreBarView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(int, playerPosition, setPlayerPosition, ScoreScale::HIDDEN)
    /// What the tournament prize pays.
    SPINCUP_PROPERTY(QString, prizeCash, setPrizeCash, {})
    SPINCUP_PROPERTY(QString, prizeGold, setPrizeGold, {})
    Q_PROPERTY(spincup::ScoreLine* leaderLine READ leaderLine CONSTANT)
    Q_PROPERTY(spincup::ScoreLine* firstCutLine READ firstCutLine CONSTANT)
    Q_PROPERTY(spincup::ScoreLine* secondCutLine READ secondCutLine CONSTANT)
    Q_PROPERTY(spincup::ScoreLine* prizeLine READ prizeLine CONSTANT)

public:
    // The names in braces must match the tokens that the code fills in.
    static constexpr auto SCORE_TEXT = "Score: ${score}";
    static constexpr auto POS_TEXT = "${placement} place";
    static constexpr auto TOOLTIP_T_PRIZE = "This is your first goal";
    static constexpr auto TOOLTIP_PLAYER1 = "The leading player";
    static constexpr auto TOOLTIP_PLAYER_CUT = "Beat this player to get in Top ${cut}";

    ScoreLine* leaderLine() { return &leaderLine_; }
    ScoreLine* firstCutLine() { return &firstCutLine_; }
    ScoreLine* secondCutLine() { return &secondCutLine_; }
    ScoreLine* prizeLine() { return &prizeLine_; }

    // Empty limits reset the cut-off to zero and suspend rebuilding.
    void setWinboxStaticData(const std::optional<SpincupPrizeLimitVO>& limits);
    // Empty limits count as default amounts.
    void setWinboxDynamicData(const std::optional<SpincupWinboxLimitVO>& limits);
    void setWinPlayer(AmountVO winnings);
    // The same height again changes nothing.
    Q_INVOKABLE void updateHeight(int height);

private:
    void setStaticTexts(const SpincupPrizeLimitVO& limits);
    void setPrizes(const SpincupPrizeLimitVO::Prizes& prizes);
    void calcAndUpdateScoreData();
    void updatePlayerScore();

    bool hasPrizeLimits_ = false;
    int height_ = 0;
    AmountVO winPlayer_;
    // Filled from two sources: the cut-off from the fixed limits, the rest from the ranked
    // amounts. The leader may also be the player's own winnings.
    ScoreMarks marks_;
    // Built from the marks as they were at the last rebuild. Changing the marks does not move the
    // marker until the scale is built anew.
    ScoreScale scale_;
    ScoreLine leaderLine_;
    ScoreLine firstCutLine_;
    ScoreLine secondCutLine_;
    ScoreLine prizeLine_;
};

} // namespace spincup
