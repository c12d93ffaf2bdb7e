#pragma once

#include "practice/World.h"

#include <map>
#include <set>

namespace spincup {

/// Follows the players' accounts on a server, and tells whether the client has heard of all that changed one:
/// by a read of the account that the server answered after the change, or by the answer to the request that
/// made it, where the client charges for itself. A prize, a bonus or a purchase from the store reaches the
/// account on the server alone, and is on its way to the client until such a read.
class AccountWatch {
public:
    /// A player's account in one currency, by its code.
    using Account = std::pair<practice::PlayerId, int>;

    /// What serving one request did to the accounts.
    struct Served {
        int serial = 0;
        std::set<Account> changed;
        /// The account that it read, and its place among the reads in the order asked for.
        std::optional<std::pair<Account, int>> read;
        bool isCharge = false;
    };

    explicit AccountWatch(practice::Backend& backend) : backend_(backend) {}

    /// Serves a request through `work`. A charge is one that the client makes too once it hears the answer.
    Served serve(const std::function<void()>& work, bool isCharge);
    /// Takes the account that the request of that session read, if the server knew the session. The client
    /// drops a read asked for before the one that it shows.
    void noteRead(Served& served, double sessionID, Currency currency, int asked) const;
    /// A read that that session asked for has not reached the server.
    void readLost(double sessionID, Currency currency);
    /// The answer to that request has reached the client as the server sent it, or it has not.
    void delivered(const Served& served, bool isHeard);
    /// The client no longer shows what it heard before, as after a reply that was changed on its way, which
    /// may have said anything about any account, or a login, which shows none until the first read. Only a
    /// read served after it puts that right.
    void forget();
    bool isHeard(practice::PlayerId player, Currency currency);

private:
    /// The moments of a change and of a read: a read takes in every change made before it.
    static int before(int serial) { return 2 * serial - 1; }
    static int at(int serial) { return 2 * serial; }

    std::map<Account, double> balances() const;
    void noteChangesSinceLastServe(int moment);

    practice::Backend& backend_;
    int serial_ = 0;
    std::map<Account, double> last_;
    /// By account, the latest moment of a change that the client has not heard of, and of a read that it has.
    std::map<Account, int> unheard_;
    std::map<Account, int> read_;
    std::map<Account, int> readAsked_;
};

} // namespace spincup
