#include "simulation/AccountWatch.h"

#include "practice/Backend.h"
#include "practice/Refusal.h"
#include "practice/players/Players.h"

namespace spincup {

using namespace practice;

AccountWatch::Served AccountWatch::serve(const std::function<void()>& work, bool isCharge)
{
    Served served{.serial = ++serial_, .isCharge = isCharge};
    noteChangesSinceLastServe(before(served.serial));
    const std::map<Account, double> start = last_;
    work();
    last_ = balances();
    for (const auto& [account, cents] : last_) {
        if (!start.contains(account) || start.at(account) != cents)
            served.changed.insert(account);
    }
    return served;
}

void AccountWatch::noteRead(Served& served, double sessionID, Currency currency, int asked) const
{
    std::optional<PlayerId> player;
    backend_.transact([&](World& world) {
        try {
            player = playerOf(world, sessionID);
        } catch (const Refusal&) {
            // an unknown session reads nothing
        }
    });
    if (player)
        served.read = {{*player, currency.data()}, asked};
}

/// A read that the client asked for in doubt, as after a change that a read shown since may have held, has
/// its answer lost just as likely: the error popup then tells the player that the figures may be out of date.
void AccountWatch::delivered(const Served& served, bool isHeard)
{
    if (!isHeard && served.read)
        unheard_[served.read->first] = std::max(unheard_[served.read->first], at(served.serial));
    if (!isHeard || !served.isCharge) {
        for (const Account& account : served.changed)
            unheard_[account] = std::max(unheard_[account], at(served.serial));
    }
    if (!isHeard || !served.read)
        return;
    const auto& [account, asked] = *served.read;
    if (asked > readAsked_[account]) {
        readAsked_[account] = asked;
        read_[account] = at(served.serial);
    }
}

void AccountWatch::forget()
{
    for (const auto& [account, cents] : last_)
        unheard_[account] = std::max(unheard_[account], at(serial_));
}

void AccountWatch::readLost(double sessionID, Currency currency)
{
    Served served{.serial = serial_};
    noteRead(served, sessionID, currency, 0);
    delivered(served, false);
}

bool AccountWatch::isHeard(PlayerId player, Currency currency)
{
    noteChangesSinceLastServe(before(serial_ + 1));
    const Account account{player, currency.data()};
    return read_.contains(account) && unheard_[account] < read_[account];
}

std::map<AccountWatch::Account, double> AccountWatch::balances() const
{
    std::map<Account, double> balances;
    backend_.transact([&](World& world) {
        for (const auto& [player, currency, balance] :
             world.database.all<PlayerId, int, AmountVO>("SELECT player, currency, balance FROM accounts"))
            balances[{player, currency}] = balance.cents;
    });
    return balances;
}

/// What changed outside any request, as a tournament settled when its time was up.
void AccountWatch::noteChangesSinceLastServe(int moment)
{
    const std::map<Account, double> now = balances();
    for (const auto& [account, cents] : now) {
        if (!last_.contains(account) || last_.at(account) != cents)
            unheard_[account] = std::max(unheard_[account], moment);
    }
    last_ = now;
}

} // namespace spincup
