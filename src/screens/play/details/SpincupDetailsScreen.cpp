/*
 * Connects the details page to its model: the panel and the top list are set up once, then showing
 * and hiding are passed on.
 */
#include "screens/play/details/SpincupDetailsScreen.h"

#include "screens/play/active/SpincupDetailsScreenPM.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupDetailsScreen::SpincupDetailsScreen(SpincupDetailsScreenPM& pModel)
    : Screen("Spincup.Screens.Play/DetailsPage"), pModel_(pModel)
{}

void SpincupDetailsScreen::initHandler()
{
    panel_.initHandler();
    watch(&pModel_, &SpincupDetailsScreenPM::activeTourneyChanged, this,
          [this] { top10_.setTourneyTopRankAC(pModel_.activeSlotTop10()); });
}

void SpincupDetailsScreen::showHandler()
{
    pModel_.handleShow();
}

void SpincupDetailsScreen::hideHandler()
{
    // The play page works with the same model, so moving there must not tell the model that it is
    // hidden.
    if (tourneyModel().tourneysUniverseCurrentPage() != SpincupModel::SPINCUP_PLAY_SCREEN)
        pModel_.handleHide();
}

} // namespace spincup
