/*
 * Starts a session's requests whenever the main model's player id changes, and follows the
 * tournament model's page. initPlayer() is the fork: for nobody it clears the accounts and the
 * player's traces, for a player it runs the init steps in turn. The two accounts are opened once
 * and reused from then on, and their opening also arms the message chain, which waits for the
 * first change of the gold balance.
 */
#include "shell/session/SpincupMainPM.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/bonus/BonusController.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/BoardEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/tasks/TournamentCommands.h"

namespace spincup {

/// The screens' presentation models are members, and find the settings and the commands ready when they are
/// made.
std::unique_ptr<SpincupMainPM> SpincupMainPM::create(double offerId)
{
    SpincupModelLocator::getInstance();
    mainModel().setServicesConfig(std::make_shared<SpincupServicesEnvironmentConfig>("Tourney"));
    registerTournamentCommands(mainModel().mainController());
    // Anything but exactly "true" leaves the test mode as it was.
    if (bundleSetting("testMode") == "true")
        mainModel().setTestMode(true);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SpincupMainPM>(new SpincupMainPM(offerId));
}

SpincupMainPM::SpincupMainPM(double offerId)
    : messages_(offerId, [this] { return tourneyCashierScreenPM.restoreInProgress(); })
{
    connect(this, &SpincupMainPM::currentPageChanged, this,
            [this] { Logging::info("SpincupMainPM set currentPage(", currentPage(), ")"); });
}

void SpincupMainPM::handleFirstShow()
{
    Logging::debug("SpincupMainPM.initHandler()");
    watch(&tourneyModel(), &SpincupModel::tourneysUniverseCurrentPageChanged, this,
          [this] { setCurrentPage(tourneyModel().tourneysUniverseCurrentPage()); });
    watch(&mainModel(), &MainModel::playerIDChanged, this, [this] { initPlayer(); });
}

void SpincupMainPM::handleDestroy()
{
    Logging::info("SpincupMainPM.handleDestroy()");
    topMenuPM.handleDestroy();
    tourneyDetailsScreenPM.handleDestroy();
    tourneyMainLobbyScreenPM.handleDestroy();
    tourneyPlayLobbyScreenPM.handleDestroy();
    tourneyPlayScreenPM.handleDestroy();
    globalStatsTimer_.stop();
    messages_.stop(); // before the reset, whose change of the gold balance would start the messages
    resetAccounts();
}

void SpincupMainPM::initPlayer()
{
    if (mainModel().playerID() == MainModel::NOBODY) {
        resetAccounts();
        forgetPlayer();
        return;
    }
    initTourneyList();
    initLeaderboardList();
    initAchievements();
    initAccounts();
    initMyTourneys();
    initPurchases();
}

/// The next player finds nothing of the one before: their statuses and their bonus may be slow to come.
void SpincupMainPM::forgetPlayer()
{
    tourneyServer().tourneys().resetAllPlayerStatusInList();
    mainModel().bonus().reset();
}

void SpincupMainPM::initTourneyList()
{
    Logging::info("SpincupMainPM.initTourneyList()");
    SpincupDefinitionListEvent().dispatch();
}

void SpincupMainPM::initLeaderboardList()
{
    Logging::info("MainPM.initLeaderboardList()");
    SpincupGetAvailableLeaderboardsEvent().dispatch();
}

void SpincupMainPM::initAchievements()
{
    Logging::debug("SpincupMainPM.initAchievements()");
    SpincupGetAchievementsEvent().dispatch();
    const auto period =
        periodSetting("UPDATE_TIMER_INTERVAL_GLOBAL_STATS", DEFAULT_STATS_UPDATE_INTERVAL_SECS);
    // Repeats the request above, at the period from the settings or else every 90 seconds.
    globalStatsTimer_.startRepeating(period, [this] { statsTimerHandler(); });
}

void SpincupMainPM::statsTimerHandler()
{
    Logging::debug("SpincupMainPM.statsTimerHandler(): Timeout at ", StaticUtils::serverTime());
    SpincupGetAchievementsEvent().dispatch();
}

void SpincupMainPM::initAccounts()
{
    // Comes before the requests: the former balances must not stand until the answers arrive, and
    // on the first call the accounts have to exist and the chain has to be watching before the
    // gold balance comes in.
    resetAccounts();
    GetAccountEvent(Currency::CASH).dispatch();
    GetAccountEvent(Currency::GOLD).dispatch();
    mainModel().accounts()->runTimer();
}

void SpincupMainPM::resetAccounts()
{
    AccountList& accounts = *mainModel().accounts();
    // Null until the first call, which opens the accounts. Later calls empty the same objects, so
    // whoever watches them need not connect again.
    if (goldAccount()) {
        goldAccount()->setBalance({});
        cashAccount()->setBalance({});
        // Started again by initAccounts() at the next login.
        accounts.stopTimer();
    } else {
        setGoldAccount(accounts.addAccount(Currency::GOLD));
        setCashAccount(accounts.addAccount(Currency::CASH));
        // Needs the account set above, since it connects to the object itself.
        messages_.startOnChangeOf(*goldAccount()); // once a run
    }
}

void SpincupMainPM::initMyTourneys()
{
    tourneyServer().tourneys().requestMyTourneyList();
}

void SpincupMainPM::initPurchases()
{
    Logging::debug("SpincupMainPM.initPurchases()");
    // Raised at login, so that the chain finds it when the messages end and leads to the cashier
    // instead of the page asked for.
    if (tourneyCashierScreenPM.hasOutstandingConsumes())
        tourneyCashierScreenPM.setRestoreInProgress(true);
}

} // namespace spincup
