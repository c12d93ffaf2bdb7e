#pragma once

#include "cashier/SpincupCashierScreenPM.h"
#include "core/values/AccountBalanceVO.h"
#include "screens/play/active/SpincupDetailsScreenPM.h"
#include "screens/play/game/SpincupPlayScreenPM.h"
#include "screens/play/lobby/main/SpincupMainLobbyScreenPM.h"
#include "screens/play/lobby/tournaments/SpincupPlayLobbyScreenPM.h"
#include "server/model/AbstractPM.h"
#include "shell/login/SpincupLoginScreenPM.h"
#include "shell/navigation/ScreenVO.h"
#include "shell/session/PlayerMessageChain.h"
#include "shell/topmenu/TopMenuBarPM.h"

namespace spincup {

/// The hub of a run: holds the screens' presentation models, follows the page, and starts a session's
/// requests whenever a player logs in.
class SpincupMainPM final : public AbstractPM {
    Q_OBJECT
    /// 0 until the first show, and the tournament model's page from then on.
    SPINCUP_OBSERVABLE(int, currentPage, setCurrentPage, 0)
    SPINCUP_OBSERVABLE(std::shared_ptr<AccountBalanceVO>, goldAccount, setGoldAccount, {})
    SPINCUP_OBSERVABLE(std::shared_ptr<AccountBalanceVO>, cashAccount, setCashAccount, {})

public:
    static constexpr auto DEFAULT_STATS_UPDATE_INTERVAL_SECS = 90s;

    /// `offerId` is the launch parameter that goes with the first request for messages.
    static std::unique_ptr<SpincupMainPM> create(double offerId);

    const ScreenTable screenDetails = makeScreenTable();

    TopMenuBarPM topMenuPM;
    SpincupDetailsScreenPM tourneyDetailsScreenPM;
    SpincupMainLobbyScreenPM tourneyMainLobbyScreenPM;
    SpincupPlayLobbyScreenPM tourneyPlayLobbyScreenPM;
    SpincupPlayScreenPM tourneyPlayScreenPM;
    SpincupCashierScreenPM tourneyCashierScreenPM;
    SpincupLoginScreenPM tourneyLoginScreenPM;

    void handleDestroy() override;

    /// The steps that follow a login, in their order.
    void initTourneyList();
    void initLeaderboardList();
    void initAchievements();
    void initAccounts();
    void initMyTourneys();
    void initPurchases();

    /// Opens the two accounts, or sets them back to zero.
    void resetAccounts();
    void statsTimerHandler();

private:
    explicit SpincupMainPM(double offerId);

    void handleFirstShow() override;
    void initPlayer();
    void forgetPlayer();

    PlayerMessageChain messages_;
    Timer globalStatsTimer_;
};

} // namespace spincup
