#include "screens/boards/results/SpincupResultsScreen.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Logging.h"
#include "screens/boards/results/ResultRow.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupResultsScreenPM::SpincupResultsScreenPM() : PagedGridPM("ResultsScreenPM")
{
    pageThrough<ResultRow>(tourneyServer().resultList());
}

void SpincupResultsScreenPM::handleFirstShow()
{
    minUpdateMillis_ = timerSetting("UPDATE_TIMER_INTERVAL_RESULTS", minUpdateMillis_);
    connect(&mainModel(), &MainModel::playerIDChanged, this, &SpincupResultsScreenPM::forgetResults);
    getData();
}

void SpincupResultsScreenPM::getData()
{
    Logging::debug("SpincupResultsScreenPM:getData()");
    const QDateTime now = scheduler().now();
    if (lastRequestTime_.isValid() && Milliseconds(lastRequestTime_.msecsTo(now)) <= minUpdateMillis_)
        return;
    SpincupGetPlayerResultsEvent().dispatch();
    GetAccountEvent(Currency::CASH).dispatch();
    GetAccountEvent(Currency::GOLD).dispatch();
    lastRequestTime_ = now;
}

void SpincupResultsScreenPM::forgetResults()
{
    lastRequestTime_ = {};
    tourneyServer().setPlayerTourneyResultList({});
}

void SpincupResultsScreen::showHandler()
{
    Logging::debug("SpincupResultsScreen.onShow()");
    pModel_.handleShow();
}

} // namespace spincup
