/*
 * Ties the play page to the shared screen model. Once set up, it passes changes of tournament,
 * tab, countdown and winnings on to the machine host and the statistics view, while tab clicks go
 * back into the model. Showing the page also gives a loaded machine its chance to start.
 */
#include "screens/play/game/SpincupPlay2Screen.h"

#include "screens/play/active/SpincupDetailsScreenPM.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

SpincupPlay2Screen::SpincupPlay2Screen(SpincupDetailsScreenPM& pModel)
    : Screen("Spincup.Screens.Play/PlayPage"), pModel_(pModel), machine_(pModel.winbox())
{}

QAbstractItemModel* SpincupPlay2Screen::powerUpList()
{
    return &tourneyServer().powerUps().list();
}

void SpincupPlay2Screen::tabClick(int index)
{
    // The tab is not set here; it comes back through the model's change signal, which keeps the
    // model as the one source.
    pModel_.setSelectedTabStatsBox(index);
}

void SpincupPlay2Screen::initHandler()
{
    using PM = SpincupDetailsScreenPM;
    // Puts the model's handlers into modelWatches_, so that they end with that member and not
    // later with the page object.
    const auto follow = [this](auto changed, const std::function<void()>& handler) {
        watch(&pModel_, changed, modelWatches_, handler);
    };
    follow(&PM::activeTourneyChanged, [this] { followTourney(); });
    follow(&PM::selectedTabStatsBoxChanged, [this] { setSelectedTab(pModel_.selectedTabStatsBox()); });
    follow(&PM::countdownValueChanged, [this] { myStats_.setCountdownValue(pModel_.countdownValue()); });
    follow(&PM::runMyStatsUpdatesChanged, [this] { myStats_.setRunUpdates(pModel_.runMyStatsUpdates()); });
    watch(&pModel_.winbox(), &TourneyWinnings::amountChanged, modelWatches_, [this] { showWinnings(); });
}

void SpincupPlay2Screen::showHandler()
{
    pModel_.showPlayHandler();
    // Needed for a movie that arrived while another page was showing, since the host refuses to
    // start it then.
    machine_.initSlot();
}

void SpincupPlay2Screen::hideHandler()
{
    pModel_.hidePlayHandler();
    // Going back to the details page keeps the model active, as that page uses it too.
    if (tourneyModel().tourneysUniverseCurrentPage() != SpincupModel::SPINCUP_DETAILS_SCREEN)
        pModel_.handleHide();
}

void SpincupPlay2Screen::followTourney()
{
    machine_.load(pModel_.activeTourney(), pModel_.activeSlotUrl());
    myStats_.setActiveTourney(pModel_.activeTourney());
    setTop100List(&pModel_.activeSlotTop100());
}

void SpincupPlay2Screen::showWinnings()
{
    const AmountVO winnings = pModel_.winbox().amount();
    setTotalWin(winnings.toString(false, false));
    myStats_.setWinPlayer(winnings);
}

} // namespace spincup
