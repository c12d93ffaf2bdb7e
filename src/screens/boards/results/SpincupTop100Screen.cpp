/*
 * Pages through the top ranks of a tournament, refilled when the model's current ranks change,
 * under a heading that is looked up anew among the player's results on each show.
 */
#include "screens/boards/results/SpincupTop100Screen.h"

#include "platform/runtime/Logging.h"
#include "screens/boards/grid/RankRow.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupResultsTop100ScreenPM::SpincupResultsTop100ScreenPM() : PagedGridPM("ResultsScreenPM")
{
    pageThrough<RankRow>(resultTop100List_);
    watch(&tourneyModel(), &SpincupModel::currentTopRanksChanged, this,
          [this] { resultTop100List_.refresh(tourneyModel().currentTopRanks()); });
}

void SpincupResultsTop100ScreenPM::handleFirstShow()
{
    Logging::debug("SpincupResultsScreenPM:InitHandler()");
}

void SpincupTop100Screen::showHandler()
{
    const auto& results = tourneyServer().resultList();
    const auto shown =
        std::ranges::find(results, tourneyModel().selectedTourneyID(), &SpincupResultRpcVO::tourneyID);
    // The ID may match no result, for instance when the list is empty; the heading then goes
    // without a name.
    setHeading(shown == results.end() ? "Top 100" : concat((*shown)->name, " – Top 100"));
}

} // namespace spincup
