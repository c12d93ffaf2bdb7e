#pragma once

#include "screens/base/Screen.h"
#include "screens/play/game/MachineHost.h"
#include "screens/play/scorebar/SpincupMyStatsView.h"

namespace spincup {

class SpincupDetailsScreenPM;

/// The page on which the active tournament is played: its machine, the power-ups, and the standings.
class SpincupPlay2Screen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(int, selectedTab, setSelectedTab, 0)
    SPINCUP_PROPERTY(QString, totalWin, setTotalWin, {})
    SPINCUP_PROPERTY(QAbstractItemModel*, top100List, setTop100List, nullptr)
    Q_PROPERTY(QAbstractItemModel* powerUpList READ powerUpList CONSTANT)
    Q_PROPERTY(spincup::MachineHost* machine READ machine CONSTANT)
    Q_PROPERTY(spincup::SpincupMyStatsView* myStats READ myStats CONSTANT)

public:
    explicit SpincupPlay2Screen(SpincupDetailsScreenPM& pModel);

    static QAbstractItemModel* powerUpList();
    MachineHost* machine() { return &machine_; }
    SpincupMyStatsView* myStats() { return &myStats_; }

    Q_INVOKABLE void tabClick(int index);

private:
    void initHandler() override;
    void showHandler() override;
    void hideHandler() override;

    void followTourney();
    void showWinnings();

    SpincupDetailsScreenPM& pModel_;
    SpincupMyStatsView myStats_;
    MachineHost machine_;
    /// Ends before the machine does, whose last reports still move the model.
    Watches modelWatches_;
};

} // namespace spincup
