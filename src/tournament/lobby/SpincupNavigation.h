#pragma once

#include <QObject>

namespace spincup {

/// Which screen shows. While nobody is logged in, only the login, help, test and brand screens can.
class SpincupNavigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(int tourneysUniverseCurrentPage READ tourneysUniverseCurrentPage NOTIFY
                   tourneysUniverseCurrentPageChanged)

public:
    /// A page id is also the screen's index in the main container.
    enum Page {
        SPINCUP_MAIN_LOBBY_SCREEN,
        SPINCUP_PLAY_LOBBY_SCREEN,
        SPINCUP_DETAILS_SCREEN,
        SPINCUP_PLAY_SCREEN,
        SPINCUP_RESULTS_SCREEN,
        SPINCUP_LEADERBOARD_LOBBY_SCREEN,
        SPINCUP_ACHIEVEMENTS_SCREEN,
        SPINCUP_CASHIER_SCREEN,
        SPINCUP_TEST_SCREEN,
        SPINCUP_HELP_SCREEN,
        SPINCUP_LEADERBOARD_RANKS_SCREEN,
        SPINCUP_RESULTS_TOP100_SCREEN,
        SPINCUP_HARROWFIN_SCREEN,
        SPINCUP_LOGIN_SCREEN,
    };
    Q_ENUM(Page)

    Page tourneysUniverseCurrentPage() const { return currentPage_; }
    void setTourneysUniverseCurrentPage(Page page);

    void navigateToMainLobbyScreen() { show(SPINCUP_MAIN_LOBBY_SCREEN); }
    void navigateToPlayLobbyScreen() { show(SPINCUP_PLAY_LOBBY_SCREEN); }
    void navigateToDetailsScreen() { show(SPINCUP_DETAILS_SCREEN); }
    void navigateToPlayScreen() { show(SPINCUP_PLAY_SCREEN); }
    void navigateToResultsScreen() { show(SPINCUP_RESULTS_SCREEN); }
    void navigateToLeaderboardLobbyScreen() { show(SPINCUP_LEADERBOARD_LOBBY_SCREEN); }
    void navigateToAchievementsScreen() { show(SPINCUP_ACHIEVEMENTS_SCREEN); }
    void navigateToCashierScreen() { show(SPINCUP_CASHIER_SCREEN); }
    void navigateToTestScreen() { show(SPINCUP_TEST_SCREEN); }
    void navigateToHelpScreen() { show(SPINCUP_HELP_SCREEN); }
    void navigateToLeaderboardRanksScreen() { show(SPINCUP_LEADERBOARD_RANKS_SCREEN); }
    void navigateToResultsTop100Screen() { show(SPINCUP_RESULTS_TOP100_SCREEN); }
    void navigateToHarrowfinScreen() { show(SPINCUP_HARROWFIN_SCREEN); }
    void navigateToLoginScreen() { show(SPINCUP_LOGIN_SCREEN); }

    /// To the main lobby, if the cashier shows.
    void navigateFromCashierScreen();
    /// To the page before, if the brand screen shows.
    void navigateFromHarrowfinScreen();

Q_SIGNALS:
    /// Just before a change to any page but the details and play screens.
    void leavingTourney();
    void tourneysUniverseCurrentPageChanged();

private:
    void show(Page page) { setTourneysUniverseCurrentPage(page); }

    Page currentPage_ = SPINCUP_LOGIN_SCREEN;
    Page previousPage_ = SPINCUP_MAIN_LOBBY_SCREEN;
};

} // namespace spincup
