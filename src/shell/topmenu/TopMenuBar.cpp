/*
 * Turns clicks on the top bar and its drop-down menu into effects. Both click handlers end in the
 * virtual `handleAction`, where the base class deals with sound and full screen and the derived
 * class then looks for a page change or an exit popup. Separately, a change of the screen table or
 * the screen index refreshes the back button's tooltip and the title.
 */
#include "shell/topmenu/TopMenuBar.h"

#include "core/AudioController.h"
#include "platform/runtime/Logging.h"
#include "server/bridge/KVNExtensionServer.h"
#include "shell/exit/ExitPopups.h"
#include "tournament/model/SpincupModel.h"

#include <QQuickWindow>

#include <algorithm>

namespace spincup {
namespace {

using enum TopMenuAction::Row;

struct Route {
    TopMenuAction action;
    void (SpincupModel::*navigate)();
};

// An action without a row here changes no page. The member pointers are called on the model that
// `tourneyModel()` gives at the time of the click.
constexpr Route ROUTES[] = {
    {PAGE_SPINCUP_MAIN_LOBBY_ACTION, &SpincupModel::navigateToMainLobbyScreen},
    {PAGE_SPINCUP_PLAY_LOBBY_ACTION, &SpincupModel::navigateToPlayLobbyScreen},
    {PAGE_SPINCUP_PLAY_ACTION, &SpincupModel::navigateToPlayScreen},
    {PAGE_SPINCUP_DETAILS_ACTION, &SpincupModel::navigateToDetailsScreen},
    {PAGE_SPINCUP_RESULTS_ACTION, &SpincupModel::navigateToResultsScreen},
    {PAGE_SPINCUP_LEADERBOARD_LOBBY_ACTION, &SpincupModel::navigateToLeaderboardLobbyScreen},
    {PAGE_SPINCUP_LEADERBOARD_RANKS_ACTION, &SpincupModel::navigateToLeaderboardRanksScreen},
    {PAGE_SPINCUP_ACHIEVEMENTS_ACTION, &SpincupModel::navigateToAchievementsScreen},
    {PAGE_SPINCUP_CASHIER_ACTION, &SpincupModel::navigateToCashierScreen},
    {PAGE_SPINCUP_HELP_ACTION, &SpincupModel::navigateToHelpScreen},
    {PAGE_SPINCUP_HF_ACTION, &SpincupModel::navigateToHarrowfinScreen},
    {PAGE_SPINCUP_TEST_ACTION, &SpincupModel::navigateToTestScreen},
};

// The iOS test comes first, so there the button only logs, whether or not the other app is
// installed.
void offerExit()
{
    if (KVNExtensionServer::isIOS())
        Logging::info("Exit button pressed, no exit on iOS, and currently no crosspromo app");
    else if (KVNExtensionServer::isInstalled(LUMAFOLD_PACKAGE_ID))
        openPopup<SpincupExitPopupFB>();
    else
        openPopup<SpincupExitOfferPopupFB>();
}

} // namespace

// The slots run when a signal fires, not during construction, so `buttonClickHandler` reaches the
// derived class's `handleAction`.
TopMenuBar::TopMenuBar(QQuickItem& container) : container_(container)
{
    connect(this, &TopMenuBar::screenDetailsChanged, this, &TopMenuBar::showScreen);
    connect(this, &TopMenuBar::screenIndexChanged, this, &TopMenuBar::showScreen);
    connect(&buttonBar_, &TopMenuButtonBar::topMenuBarAction, this, &TopMenuBar::buttonClickHandler);
}

// Runs for either signal, so changing both the table and the index refreshes the parts twice, the
// first time with one new and one old value.
void TopMenuBar::showScreen()
{
    backButton_.updateToolTip(screenDetails(), screenIndex());
    statusBar_.updateName(screenDetails(), screenIndex());
}

void TopMenuBar::buttonClickHandler(const TopMenuActionEvent& event)
{
    handleAction(event.actionType, "buttonClickHandler");
}

void TopMenuBar::listClickHandler(pugi::xml_node item)
{
    // Skips a null node as well as text and comments. An element without a readable `action`
    // number passes 0 to `getAction`.
    if (item.type() == pugi::node_element)
        handleAction(TopMenuAction::getAction(item.attribute("action").as_int()), "listClickHandler");
}

void TopMenuBar::handleAction(const std::optional<TopMenuAction>& action, const char* handler)
{
    // An empty optional equals no action, so it falls through both tests and is only logged.
    if (action == TopMenuAction(MUTE_SOUND_ACTION))
        AudioController::toggleSound();
    else if (action == TopMenuAction(TOGGLE_FULLSCREEN_ACTION))
        toggleFullScreen();
    Logging::debug("TopMenuBar.", handler, "(): Action Event: ", action);
}

void TopMenuBar::toggleFullScreen()
{
    // The exclusive or flips the full-screen bit alone, so a maximised window (2) becomes 6 and
    // returns to 2 on the next call. A container that is in no window gives null, and nothing
    // happens.
    if (QWindow* window = container_.window())
        window->setWindowStates(window->windowStates() ^ Qt::WindowFullScreen);
}

void SpincupTopMenuBar::handleAction(const std::optional<TopMenuAction>& action, const char* handler)
{
    // The base class does not report whether it acted, so sound and full-screen actions go on to
    // `actionHandler` too, and end there in the "not handled here" message.
    TopMenuBar::handleAction(action, handler);
    actionHandler(action);
    Logging::debug("SpincupTopMenuBar.", handler, "(): Action Event: ", action);
}

void SpincupTopMenuBar::actionHandler(const std::optional<TopMenuAction>& action)
{
    if (action == TopMenuAction(PAGE_SPINCUP_LEADERBOARD_RANKS_ACTION))
        Logging::info("actionHandler PAGE_LEADERBOARD_RANKS_ACTION");

    // Compares the `action` of each row with the optional; an empty one matches no row, nor the
    // exit action below.
    const auto route = std::ranges::find(ROUTES, action, &Route::action);
    if (route != std::end(ROUTES))
        std::invoke(route->navigate, tourneyModel());
    else if (action == TopMenuAction(EXIT_ACTION))
        offerExit();
    else
        Logging::debug("SpincupTopMenuBar:actionHandler(): action not handled here: ", action);
}

} // namespace spincup
