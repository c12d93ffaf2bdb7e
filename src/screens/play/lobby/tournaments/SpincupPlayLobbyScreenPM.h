#pragma once

#include "platform/runtime/Observable.h"
#include "platform/runtime/ObservableList.h"
#include "server/model/AbstractPM.h"
#include "tournament/lobby/SpincupVO.h"

namespace spincup {

/// The running tournaments under the selected tab, in the lobby's order. It keeps them fresh while it shows.
class SpincupPlayLobbyScreenPM final : public AbstractPM {
    Q_OBJECT

public:
    enum Tab { TURBO_TAB, HOURLY_TAB, DAILY_TAB, WEEKLY_TAB, MY_TAB };

    /// With fewer milliseconds left, an instance counts as ended.
    static constexpr double LEAST_TIME_LEFT = 1000;

    SpincupPlayLobbyScreenPM();

    int selectedTabId() const { return selectedTabId_; }
    void setSelectedTabId(int id);

    /// It follows the ends, the full flags and the registrations of its instances.
    const ObservableList<TourneyPtr>& tourneyList() const { return tourneyList_; }
    bool tourneyFilter(const SpincupVO& tourney) const;

    void clickDetails(const TourneyPtr& tourney);
    void handleHide() override;

Q_SIGNALS:
    void selectedTabIdChanged();

private:
    void handleFirstShow() override;
    void handleSubsequentShows() override;
    void rebuildCopy();
    void removeEndedTourneysFromList();
    void applyFilterAndSort();

    int selectedTabId_ = HOURLY_TAB;
    /// The instances of all tabs.
    std::vector<TourneyPtr> copy_;
    Watches instanceWatches_;
    ObservableList<TourneyPtr> tourneyList_;
};

} // namespace spincup
