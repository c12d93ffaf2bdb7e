/*
 * Keeps the filtered and sorted list of tournaments for the selected tab. A refresh of the model's
 * list rebuilds copy_ and the watches on its instances, while a show or a tab change only drops
 * those that have run out. These paths, and a change in a watched instance, end in
 * applyFilterAndSort, which derives the displayed list and leaves copy_ as it is.
 */
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreenPM.h"

#include "platform/runtime/Logging.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

namespace {

// Tuples compare from left to right and false sorts before true, so an open tournament at 500
// cents stands before a full one at 100. Price comes next, then the name regardless of case, and
// the ID gives otherwise equal ones a fixed order.
auto sortKey(const TourneyPtr& tourney)
{
    return std::tuple(tourney->tourneyFull(), tourney->buyInCents(), tourney->name().toCaseFolded(),
                      tourney->tourneyID());
}

SpincupList& modelList()
{
    return tourneyServer().tourneys();
}

} // namespace

SpincupPlayLobbyScreenPM::SpincupPlayLobbyScreenPM()
{
    watch(&modelList().tourneyList(), &ListModel::refreshed, this, [this] { rebuildCopy(); });
}

void SpincupPlayLobbyScreenPM::handleFirstShow()
{
    Logging::debug("SpincupPlayLobbyScreenPM.initHandler()");
    handleSubsequentShows();
}

void SpincupPlayLobbyScreenPM::handleSubsequentShows()
{
    modelList().setUpdateTimer(true);
    removeEndedTourneysFromList();
}

void SpincupPlayLobbyScreenPM::handleHide()
{
    modelList().setUpdateTimer(false);
}

void SpincupPlayLobbyScreenPM::setSelectedTabId(int id)
{
    if (!assign(selectedTabId_, id))
        return;
    Logging::debug("SpincupPlayLobbyScreenPM: Set selectedTabId = ", id);
    // The list is derived before the signal, so a listener finds the new tab's tournaments in
    // place.
    removeEndedTourneysFromList();
    Q_EMIT selectedTabIdChanged();
}

void SpincupPlayLobbyScreenPM::clickDetails(const TourneyPtr& tourney)
{
    Logging::debug("SpincupPlayLobbyScreenPM:clickDetails(", tourney->name(), ")");
    tourneyServer().setActiveTourney(tourney);
    tourneyModel().navigateToDetailsScreen();
}

bool SpincupPlayLobbyScreenPM::tourneyFilter(const SpincupVO& tourney) const
{
    if (tourney.tourneyEnded())
        return false;
    const SpincupScheduleType type = tourney.definition().type;
    switch (selectedTabId_) {
    case TURBO_TAB: return type == SpincupScheduleType::MIN10 || type == SpincupScheduleType::MIN2;
    case HOURLY_TAB: return type == SpincupScheduleType::HOURLY;
    case DAILY_TAB: return type == SpincupScheduleType::DAILY;
    case WEEKLY_TAB: return type == SpincupScheduleType::WEEKLY;
    case MY_TAB: return tourney.playerRegistered();
    }
    Logging::debug("SpincupPlayLobbyScreenPM:TourneyFilter(): ERROR unknown tab ID: ", selectedTabId_);
    return false;
}

void SpincupPlayLobbyScreenPM::rebuildCopy()
{
    // Without this, an instance that stays on the list would be watched twice and would run the
    // filter twice for one change.
    instanceWatches_.clear();
    copy_ = modelList().tourneyList().items();
    for (const TourneyPtr& tourney : copy_) {
        // The filter reads the ended and registered flags and the sort key reads the full flag, so
        // a change in one of them means deriving the list again.
        for (const auto changed : {&SpincupVO::tourneyEndedChanged, &SpincupVO::tourneyFullChanged,
                                   &SpincupVO::playerRegisteredChanged})
            instanceWatches_.add(connect(tourney.get(), changed, this, [this] { applyFilterAndSort(); }));
    }
    removeEndedTourneysFromList();
}

void SpincupPlayLobbyScreenPM::removeEndedTourneysFromList()
{
    Logging::debug("SpincupPlayLobbyScreenPM.removeEndedTourneysFromList()");
    std::erase_if(copy_, [](const TourneyPtr& tourney) {
        // Exactly LEAST_TIME_LEFT still counts as running, the same limit that a row uses. What is
        // erased from copy_ can come back only with a refresh of the model's list.
        if (tourney->getRemainingTime() >= LEAST_TIME_LEFT)
            return false;
        Logging::debug("SpincupPlayLobbyScreenPM.removeEndedTourneysFromList(): Removing ", tourney->name(),
                       ", TID=", tourney->tourneyID());
        return true;
    });
    applyFilterAndSort();
}

void SpincupPlayLobbyScreenPM::applyFilterAndSort()
{
    std::vector<TourneyPtr> shown = copy_;
    std::erase_if(shown, [this](const TourneyPtr& tourney) { return !tourneyFilter(*tourney); });
    std::ranges::sort(shown, {}, sortKey);
    // May hand a row an instance that has just run out. The row then marks it as ended, and the
    // watch on it can call this method again before the assignment returns.
    tourneyList_.assign(std::move(shown));
}

} // namespace spincup
