/*
 * Makes the application's screens and hands them over in one list, whose owner is the caller. A
 * screen's place in the list is its page id, so the order of the add() calls has to match the rows
 * of makeScreenTable(): the test screen is added ninth, at index 8, where the table has "Test". A
 * screen added or moved here without the same step there would get another page's title and way
 * back.
 */
#include "shell/navigation/Pages.h"

#include "cashier/SpincupCashierScreen.h"
#include "screens/boards/achievements/SpincupAchievementsScreen.h"
#include "screens/boards/developer/SpincupTestScreen.h"
#include "screens/boards/leaderboards/SpincupLeaderboardLobbyScreen.h"
#include "screens/boards/leaderboards/SpincupLeaderboardRankScreen.h"
#include "screens/boards/movies/MovieScreens.h"
#include "screens/boards/results/SpincupResultsScreen.h"
#include "screens/boards/results/SpincupTop100Screen.h"
#include "screens/play/details/SpincupDetailsScreen.h"
#include "screens/play/game/SpincupPlay2Screen.h"
#include "screens/play/lobby/main/SpincupMainLobbyScreen.h"
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreen.h"
#include "shell/login/SpincupLoginScreen.h"
#include "shell/session/SpincupMainPM.h"

namespace spincup {
namespace {

// The test screen's logIn takes the same path as a login by device. Its restorePurchase raises the
// flag that PlayerMessageChain asks for, so the next end of the messages leads to the cashier.
SpincupTestScreen::Shortcuts shortcutsOf(SpincupMainPM& mainPM)
{
    // Capturing the reference parameter by reference reaches the model itself, so the closures may
    // be called after this function has returned.
    return {.logIn = guarded(&mainPM, [&](const QString& name) { mainPM.tourneyLoginScreenPM.login(name); }),
            .restorePurchase =
                guarded(&mainPM, [&] { mainPM.tourneyCashierScreenPM.setRestoreInProgress(true); })};
}

} // namespace

std::vector<std::unique_ptr<Screen>> makePages(SpincupMainPM& mainPM)
{
    std::vector<std::unique_ptr<Screen>> pages;
    const auto add = [&](const char* name, std::unique_ptr<Screen> screen) {
        // Named before the move, which leaves the pointer empty.
        screen->setObjectName(name);
        pages.push_back(std::move(screen));
    };
    using std::make_unique;

    add("tourneyMainLobbyScreen", make_unique<SpincupMainLobbyScreen>(mainPM.tourneyMainLobbyScreenPM));
    add("tourneyPlayLobbyScreen", make_unique<SpincupPlayLobbyScreen>(mainPM.tourneyPlayLobbyScreenPM));
    add("tourneyDetailsScreen", make_unique<SpincupDetailsScreen>(mainPM.tourneyDetailsScreenPM));
    add("tourneyPlayScreen", make_unique<SpincupPlay2Screen>(mainPM.tourneyDetailsScreenPM));
    add("tourneyResultsScreen", make_unique<SpincupResultsScreen>());
    add("leaderboardLobbyScreen", make_unique<SpincupLeaderboardLobbyScreen>());
    add("tourneyAchievementsScreen", make_unique<SpincupAchievementsScreen>());
    add("tourneyCashierScreen", make_unique<SpincupCashierScreen>(mainPM.tourneyCashierScreenPM));
    add("tourneyTestScreen", make_unique<SpincupTestScreen>(shortcutsOf(mainPM)));
    add("tourneyHelpScreen", make_unique<SpincupHelpScreen>());
    add("leaderboardRankScreen", make_unique<SpincupLeaderboardRankScreen>());
    add("spincupTop100Screen", make_unique<SpincupTop100Screen>());
    add("tourneyHFScreen", make_unique<SpincupHarrowfinScreen>());
    add("tourneyLoginScreen", make_unique<SpincupLoginScreen>(mainPM.tourneyLoginScreenPM));
    return pages;
}

} // namespace spincup
