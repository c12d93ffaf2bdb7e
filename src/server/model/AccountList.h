#pragma once

#include "core/values/AccountBalanceVO.h"
#include "platform/runtime/Timer.h"

#include <map>
#include <memory>
#include <vector>

namespace spincup {

/// The player's money, one account per currency, refreshed from the server shortly after each five-minute
/// mark. An account is never replaced, so its holders see every later balance.
///
/// A read brings the whole balance as the server held it; a change that the client makes itself, as a
/// buy-in, repeats one that the server made at its request. Reads and such requests take their tickets from
/// one count when they are asked, so that an answer that may be older than what an account shows is told.
class AccountList {
public:
    using Ticket = long long;

    explicit AccountList(bool onlineMode = false) : onlineMode_(onlineMode) {}

    /// For a read, or a request whose answer changes an account, that is about to be sent.
    Ticket ask() { return ++count_; }
    /// Shows the balance that the read with that ticket brought. A read asked before the one on show is
    /// dropped; one asked before a change that has been applied since may be older than it, so the account
    /// keeps what it shows and is read again.
    void showRead(Currency currency, AmountVO balance, Ticket asked);
    /// Applies a change that the server made when it was asked with that ticket. A read shown since then
    /// may hold it already, and the account is read again.
    void applyChange(Currency currency, AmountVO amount, Ticket asked);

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
    /// Of one account, on the count of tickets.
    struct Moments {
        Ticket readOnShow = 0;
        Ticket readShownAt = 0;
        Ticket changedAt = 0;
    };

    static void readAgain(Currency currency);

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
    Ticket count_ = 0;
    std::map<QString, Moments> moments_;
    std::vector<Currency> updateAccounts_;
    std::optional<RefreshTimes> times_;
    Timer updateTimer_;
};

} // namespace spincup
