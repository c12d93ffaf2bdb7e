#pragma once

#include "screens/base/PlayerLookup.h"
#include "screens/play/details/ChartLayout.h"
#include "tournament/lobby/SpincupTopRankList.h"

namespace spincup {

/// One player's box in the rank chart.
class SpincupRankBox : public PlayerLookup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QRect frame MEMBER frame_ CONSTANT)
    Q_PROPERTY(int stemLength MEMBER stemLength_ CONSTANT)
    Q_PROPERTY(int rank MEMBER rank_ CONSTANT)
    Q_PROPERTY(QString winnings MEMBER winnings_ CONSTANT)
    Q_PROPERTY(QString nameStyle MEMBER nameStyle_ CONSTANT)

public:
    SpincupRankBox(ChartLayout::Place place, const SpincupRankV21VO& entry);

private:
    QRect frame_;
    int stemLength_;
    int rank_;
    QString winnings_;
    QString nameStyle_;
};

/// The chart of a tournament's leading players. It is drawn anew whenever their list is refreshed.
class SpincupTopRankView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QAbstractItemModel* boxes READ boxes CONSTANT)

public:
    /// `extraBottomMargin` is kept free under the chart.
    explicit SpincupTopRankView(int maxNoOfPlayers = 1000, int extraBottomMargin = 0)
        : maxNoOfPlayers_(maxNoOfPlayers), extraBottomMargin_(extraBottomMargin)
    {}

    QAbstractItemModel* boxes() { return &boxes_; }

    void setTourneyTopRankAC(const SpincupTopRankList::Entries& ranks);
    Q_INVOKABLE void resize(int width, int height);

private:
    void updateDisplay();

    int maxNoOfPlayers_;
    int extraBottomMargin_;
    QSize size_{0, 0};
    RankList tourneyTopRankAC_;
    Watches rankWatch_;
    ObservableList<std::shared_ptr<SpincupRankBox>> boxes_;
};

} // namespace spincup
