#include "shell/navigation/Pages.h"

#include "cashier/SpincupCashierScreen.h"
#include "screens/play/details/SpincupDetailsScreen.h"
#include "screens/play/game/SpincupPlay2Screen.h"
#include "screens/play/lobby/main/SpincupMainLobbyScreen.h"
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreen.h"
#include "shell/login/SpincupLoginScreen.h"
#include "shell/session/SpincupMainPM.h"

namespace spincup {

std::vector<std::unique_ptr<Screen>> makePages(SpincupMainPM& mainPM)
{
    std::vector<std::unique_ptr<Screen>> pages;
    const auto add = [&](const char* name, std::unique_ptr<Screen> screen) {
        screen->setObjectName(name);
        pages.push_back(std::move(screen));
    };
    using std::make_unique;

    add("tourneyMainLobbyScreen", make_unique<SpincupMainLobbyScreen>(mainPM.tourneyMainLobbyScreenPM));
    add("tourneyPlayLobbyScreen", make_unique<SpincupPlayLobbyScreen>(mainPM.tourneyPlayLobbyScreenPM));
    add("tourneyDetailsScreen", make_unique<SpincupDetailsScreen>(mainPM.tourneyDetailsScreenPM));
    add("tourneyPlayScreen", make_unique<SpincupPlay2Screen>(mainPM.tourneyDetailsScreenPM));
    add("tourneyResultsScreen", make_unique<Screen>());
    add("leaderboardLobbyScreen", make_unique<Screen>());
    add("tourneyAchievementsScreen", make_unique<Screen>());
    add("tourneyCashierScreen", make_unique<SpincupCashierScreen>(mainPM.tourneyCashierScreenPM));
    add("tourneyTestScreen", make_unique<Screen>());
    add("tourneyHelpScreen", make_unique<Screen>());
    add("leaderboardRankScreen", make_unique<Screen>());
    add("spincupTop100Screen", make_unique<Screen>());
    add("tourneyHFScreen", make_unique<Screen>());
    add("tourneyLoginScreen", make_unique<SpincupLoginScreen>(mainPM.tourneyLoginScreenPM));
    return pages;
}

} // namespace spincup
