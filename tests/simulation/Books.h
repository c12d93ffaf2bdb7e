#pragma once

#include "practice/World.h"

namespace spincup {

/// Watches the money on a server from outside, and tells where it has come from.
class Books {
public:
    enum Source { PURCHASES, OTHER };
    /// In cents, over all players.
    struct Sum {
        double cash = 0;
        double gold = 0;

        void add(practice::Money money);
        bool operator==(const Sum&) const = default;
        friend Sum operator+(Sum a, Sum b) { return {a.cash + b.cash, a.gold + b.gold}; }
        friend Sum operator-(Sum a, Sum b) { return {a.cash - b.cash, a.gold - b.gold}; }
        friend void PrintTo(Sum sum, std::ostream* out)
        {
            *out << sum.cash << " cash, " << sum.gold << " gold";
        }
    };

    explicit Books(practice::Backend& backend) : backend_(backend) {}

    /// Books what `work` does to the accounts. Whatever reaches them in between is taken for a prize.
    void record(Source source, const std::function<void()>& work);

    Sum purchasesCredited() const { return booked_[PURCHASES]; }
    Sum prizesCredited() const { return total() - booked_[PURCHASES] - booked_[OTHER]; }
    /// By the results of the tournaments and leaderboards that have ended.
    Sum prizesWon() const;

private:
    Sum total() const;

    practice::Backend& backend_;
    std::array<Sum, 2> booked_;
};

} // namespace spincup
