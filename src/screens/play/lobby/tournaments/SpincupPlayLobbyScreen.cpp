/*
 * Connects the tournament lobby page with its presentation model and makes the rows of its grid.
 * The model's list feeds the row pool, and show and hide are passed on to the model.
 */
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreen.h"

#include "platform/runtime/Logging.h"

namespace spincup {

SpincupPlayLobbyScreen::SpincupPlayLobbyScreen(SpincupPlayLobbyScreenPM& pModel)
    : Screen("Spincup.Screens.Play/PlayLobbyPage"), pModel_(pModel)
{
    watch(&pModel, &SpincupPlayLobbyScreenPM::selectedTabIdChanged, this, [this] { showTab(); });
    rows_.follow(pModel.tourneyList());
}

void SpincupPlayLobbyScreen::showHandler()
{
    Logging::debug("SpincupLobbyScreen showHandler");
    pModel_.handleShow();
}

void SpincupPlayLobbyScreen::hideHandler()
{
    Logging::debug("SpincupLobbyScreen hideHandler");
    pModel_.handleHide();
}

void SpincupPlayLobbyScreen::showTab()
{
    // Set first, because the choice of text below reads this property back.
    setSelectedTabId(pModel_.selectedTabId());
    setEmptyText(selectedTabId() == SpincupPlayLobbyScreenPM::MY_TAB
                     ? "The tournaments that you join are listed here."
                     : "No tournament is running here right now.");
}

// Called by the pool when the list outgrows the rows made so far. The details signal is connected
// once here and serves each later instance, as rows are reused.
std::unique_ptr<SpincupLobbyRow> SpincupPlayLobbyScreen::makeRow()
{
    auto row = std::make_unique<SpincupLobbyRow>(*this);
    connect(row.get(), &SpincupLobbyRow::detailsButtonClicked, &pModel_,
            &SpincupPlayLobbyScreenPM::clickDetails);
    return row;
}

} // namespace spincup
