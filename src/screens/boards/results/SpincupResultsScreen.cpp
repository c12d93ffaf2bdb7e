/*
 * Asks the server for the player's results and both balances when the page is shown, but skips a
 * show that follows the last request too closely. The first show reads the interval before it
 * asks, and later shows only ask. The rows page through the server's own result list. A change of
 * player empties that list and forgets the time of the request.
 */
#include "screens/boards/results/SpincupResultsScreen.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Numbers.h"
#include "screens/boards/results/ResultRow.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"

#include <cmath>

namespace spincup {

SpincupResultsScreenPM::SpincupResultsScreenPM() : PagedGridPM("ResultsScreenPM")
{
    pageThrough<ResultRow>(tourneyServer().resultList());
}

void SpincupResultsScreenPM::handleFirstShow()
{
    readInterval();
    connect(&mainModel(), &MainModel::playerIDChanged, this, &SpincupResultsScreenPM::forgetResults);
    getData();
}

void SpincupResultsScreenPM::readInterval()
{
    const QString text = bundleSetting("UPDATE_TIMER_INTERVAL_RESULTS").value_or("");
    if (text.isEmpty())
        return;
    // A text that is no number would hold back every request after the first, so it leaves the default.
    if (const double millis = parseNumber(text); std::isnan(millis))
        Logging::debug("SpincupResultsScreenPM.readInterval(): Not a number of milliseconds: ", text);
    else
        minUpdateMillis_ = millis;
}

void SpincupResultsScreenPM::getData()
{
    Logging::debug("SpincupResultsScreenPM:getData()");
    const QDateTime now = scheduler().now();
    // At the default of 150,000 ms, a show exactly 150 seconds after the last request still asks
    // for nothing.
    if (lastRequestTime_.isValid() && double(lastRequestTime_.msecsTo(now)) <= minUpdateMillis_)
        return;
    SpincupGetPlayerResultsEvent().dispatch();
    GetAccountEvent(Currency::CASH).dispatch();
    GetAccountEvent(Currency::GOLD).dispatch();
    lastRequestTime_ = now;
}

void SpincupResultsScreenPM::forgetResults()
{
    // An invalid time lets the next getData ask at once, whatever the interval.
    lastRequestTime_ = {};
    tourneyServer().setPlayerTourneyResultList({});
}

void SpincupResultsScreen::showHandler()
{
    Logging::debug("SpincupResultsScreen.onShow()");
    pModel_.handleShow();
}

} // namespace spincup
