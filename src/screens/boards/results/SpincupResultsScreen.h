#pragma once

#include "platform/runtime/Scheduler.h"
#include "screens/base/Screen.h"
#include "screens/boards/grid/PagedGridPM.h"

namespace spincup {

/// The player's tournaments. A show asks for them, and for the balances, unless it has just done so.
class SpincupResultsScreenPM final : public PagedGridPM {
    Q_OBJECT

public:
    SpincupResultsScreenPM();

private:
    void handleFirstShow() override;
    void handleSubsequentShows() override { getData(); }
    void readInterval();
    void getData();
    void forgetResults();

    /// Any number that the setting gives; one below 0 asks on every show.
    double minUpdateMillis_ = 150'000;
    /// By the device's clock.
    QDateTime lastRequestTime_;
};

/// The page of the player's results.
class SpincupResultsScreen : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(spincup::PagedGridPM* pModel READ pModel CONSTANT)

public:
    SpincupResultsScreen() : Screen("Spincup.Screens.Boards/SpincupResultsTab") {}

    PagedGridPM* pModel() { return &pModel_; }

private:
    void showHandler() override;

    SpincupResultsScreenPM pModel_;
};

} // namespace spincup
