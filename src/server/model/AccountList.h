#pragma once

#include "core/values/AccountBalanceVO.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <vector>

namespace spincup {

/// The player's money, one account per currency, refreshed from the server shortly after each five-minute
/// mark. An account is never replaced, so its holders see every later balance.
class AccountList {
public:
    explicit AccountList(bool onlineMode = false) : onlineMode_(onlineMode) {}

    /// Null if the currency has an account already.
    std::shared_ptr<AccountBalanceVO> addAccount(Currency currency, AmountVO balance = {});
    std::shared_ptr<AccountBalanceVO> getAccount(Currency currency) const;
    bool hasAccount(Currency currency) const { return getAccount(currency) != nullptr; }
    /// Opens the account if there is none.
    void setBalance(Currency currency, AmountVO balance);

    /// Adds every account to those that are refreshed. Offline there is no refresh.
    void runTimer();
    void stopTimer();

private:
    struct RefreshTimes {
        Milliseconds autoUpdateInterval;
        Milliseconds autoUpdateOffset;
    };

    static RefreshTimes getTimerConfig();
    Milliseconds calcTimerDelay();
    void armTimer();
    void timerHandler();

    bool onlineMode_;
    std::vector<std::shared_ptr<AccountBalanceVO>> accounts_;
    std::vector<Currency> updateAccounts_;
    std::optional<RefreshTimes> times_;
    Timer updateTimer_;
};

} // namespace spincup
