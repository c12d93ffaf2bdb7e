/*
 * Ties the main lobby page to its presentation model and its leaderboard strip, and passes clicks
 * on as menu actions or scale steps.
 */
#include "screens/play/lobby/main/SpincupMainLobbyScreen.h"

#include "platform/runtime/Logging.h"
#include "screens/base/IMainView.h"
#include "server/model/MainModel.h"

namespace spincup {

SpincupMainLobbyScreen::SpincupMainLobbyScreen(SpincupMainLobbyScreenPM& pModel)
    : Screen("Spincup.Screens.Play/MainLobbyPage"), pModel_(pModel), leaderboard_(pModel.leaderboardPM)
{
    watch(&mainModel(), &MainModel::testModeChanged, this, [this] { setTestMode(mainModel().testMode()); });
}

void SpincupMainLobbyScreen::initHandler()
{
    // Reaches the strip's own model, which starts its rotation unless that is running; the
    // handleShow call after it concerns the screen's model only.
    leaderboard_.initHandler();
    pModel_.handleShow();
}

void SpincupMainLobbyScreen::clickHandler(Section section)
{
    Logging::debug("SpincupMainLobby.clickHandler()");
    dispatchAction(static_cast<TopMenuAction::Row>(section));
}

void SpincupMainLobbyScreen::scaleHandler(double step)
{
    Logging::debug("SpincupMainLobby.scaleHandler()");
    // Without a main view in the process scope the step is dropped.
    if (auto* mainView = ProcessScope::find<IMainView>())
        mainView->addToScale(step);
}

} // namespace spincup
