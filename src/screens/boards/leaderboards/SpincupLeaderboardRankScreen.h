#pragma once

#include "screens/base/Screen.h"
#include "screens/boards/grid/PagedGridPM.h"

namespace spincup {

/// The ranking of the chosen leaderboard, in the current period or in the one before.
class SpincupLeaderboardRankScreenPM : public PagedGridPM {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    SPINCUP_PROPERTY(int, selectedTabId, storeSelectedTabId, CURRENT)
    SPINCUP_PROPERTY(QString, myStatusText, setMyStatusText, {})
    /// Of the trophies that the board counts.
    SPINCUP_PROPERTY(QString, metal, setMetal, {})

public:
    enum Tab { CURRENT, PREVIOUS };

    SpincupLeaderboardRankScreenPM();

    static QStringList labels() { return {"Current", "Previous"}; }
    Q_INVOKABLE void selectTab(int tab);

private:
    void handleFirstShow() override;
};

/// The page of a leaderboard's ranks. It always opens on the current period.
class SpincupLeaderboardRankScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::SpincupLeaderboardRankScreenPM* pModel READ pModel CONSTANT)

public:
    SpincupLeaderboardRankScreen() : Screen("Spincup.Screens.Boards/SpincupLeaderboardRankView") {}

    SpincupLeaderboardRankScreenPM* pModel() { return &pModel_; }

private:
    void showHandler() override { pModel_.selectTab(SpincupLeaderboardRankScreenPM::CURRENT); }
    void initHandler() override { pModel_.handleShow(); }

    SpincupLeaderboardRankScreenPM pModel_;
};

} // namespace spincup
