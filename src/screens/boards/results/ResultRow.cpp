/*
 * Turns one tournament result into the texts that a row of the results page shows, and keeps the
 * tournament's ID for clickHandler, so setData has to come first.
 */
#include "screens/boards/results/ResultRow.h"

#include "platform/runtime/Logging.h"
#include "screens/boards/grid/Metals.h"
#include "tournament/lobby/SpincupStaticUtils.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {
namespace {

QString prizeText(AmountVO amount)
{
    return amount.cents > 0 ? amount.toString(false, true) : QString();
}

} // namespace

void ResultRow::setData(const SpincupResultRpcVO& result)
{
    Logging::debug("resultData.status=", result.status);
    tourneyID_ = result.tourneyID;
    setName(result.name);
    setTimeSpan(SpincupStaticUtils::getTourneyStartEnd(result.startTime, result.scheduleType).value_or(""));
    setTrophy(metalOf(result.prizeType));
    // Has to follow setTrophy, whose value it reads back: a tournament that is still being played
    // but has a trophy already shows the trophy alone.
    setRunningText(trophy().isEmpty() && result.status == SpincupStatus::PLAYING ? "Running" : "");
    setCashText(prizeText(result.cash));
    setGoldText(prizeText(result.gold));
}

void ResultRow::clickHandler() const
{
    Logging::debug("ResultsDetailsButtonRenderer.clickHandler(): Details Button clicked");
    tourneyModel().setCurrentTourneyDetailsByID(tourneyID_);
    tourneyModel().navigateToResultsTop100Screen();
}

} // namespace spincup
