#include "server/model/AccountList.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/tasks/GeneralTasks.h"

#include <algorithm>

namespace spincup {
namespace {

constexpr Milliseconds DEFAULT_AUTO_UPDATE_INTERVAL = 5min;
constexpr Milliseconds DEFAULT_AUTO_UPDATE_OFFSET = 3min;
/// Clients spread their refreshes over this many milliseconds.
constexpr int DEFAULT_AUTO_UPDATE_PERIOD = 20'000;

} // namespace

std::shared_ptr<AccountBalanceVO> AccountList::addAccount(Currency currency, AmountVO balance)
{
    if (hasAccount(currency)) {
        Logging::error("AccountList.addAccount() : ERROR : Account with this currency already exists: ",
                       currency);
        return nullptr;
    }
    Logging::debug("AccountList.addAccount(Currency: ", currency, ", Balance: ", balance, ")");
    return accounts_.emplace_back(std::make_shared<AccountBalanceVO>(currency, balance));
}

std::shared_ptr<AccountBalanceVO> AccountList::getAccount(Currency currency) const
{
    const auto labelOf = [](const auto& account) { return account->currency().label(); };
    const auto account = std::ranges::find(accounts_, currency.label(), labelOf);
    return account == accounts_.end() ? nullptr : *account;
}

void AccountList::setBalance(Currency currency, AmountVO balance)
{
    if (const auto account = getAccount(currency))
        account->setBalance(balance);
    else
        addAccount(currency, balance);
}

void AccountList::showRead(Currency currency, AmountVO balance, Ticket asked)
{
    Moments& moments = moments_[currency.label()];
    if (asked < moments.readOnShow)
        return;
    if (asked < moments.changedAt)
        return readAgain(currency);
    moments.readOnShow = asked;
    moments.readShownAt = ask();
    setBalance(currency, balance);
}

void AccountList::applyChange(Currency currency, AmountVO amount, Ticket asked)
{
    const auto account = getAccount(currency);
    if (!account)
        return;
    account->addAmount(amount);
    Moments& moments = moments_[currency.label()];
    moments.changedAt = ask();
    if (asked < moments.readShownAt)
        readAgain(currency);
}

void AccountList::readAgain(Currency currency)
{
    Logging::info("AccountList.readAgain(): The ", currency, " account may not show the server's balance");
    GetAccountEvent(currency).dispatch();
}

void AccountList::runTimer()
{
    if (!onlineMode_)
        return;
    if (!updateTimer_.isRunning())
        armTimer();
    for (const auto& account : accounts_)
        updateAccounts_.push_back(account->currency());
}

void AccountList::stopTimer()
{
    updateAccounts_.clear();
    updateTimer_.stop();
}

AccountList::RefreshTimes AccountList::getTimerConfig()
{
    return {periodSetting("UPDATE_TIMER_INTERVAL_ACCOUNTS", DEFAULT_AUTO_UPDATE_INTERVAL),
            std::max(0ms, timerSetting("UPDATE_TIMER_OFFSET_ACCOUNTS", DEFAULT_AUTO_UPDATE_OFFSET))};
}

Milliseconds AccountList::calcTimerDelay()
{
    if (!times_)
        times_ = getTimerConfig();
    const auto [interval, offset] = *times_;
    const Milliseconds toNextMark =
        interval - Milliseconds(StaticUtils::serverTime().toMSecsSinceEpoch()) % interval;
    const Milliseconds delay =
        toNextMark + offset + 1ms * StaticUtils::getRandom(0, DEFAULT_AUTO_UPDATE_PERIOD);
    Logging::debug("AccountList.calcTimerDelay(): Next update in ", StaticUtils::formatSeconds(delay / 1.0s),
                   ".", (delay % 1s).count());
    return delay;
}

void AccountList::armTimer()
{
    updateTimer_.startOnce(calcTimerDelay(), [this] { timerHandler(); });
}

void AccountList::timerHandler()
{
    Logging::debug("AccountList.timerHandler(): Timeout at ", StaticUtils::serverTime());
    for (const Currency currency : updateAccounts_)
        GetAccountEvent(currency).dispatch();
    armTimer();
}

} // namespace spincup
