/*
 * Measures all accounts before and after a piece of work and books the difference to its source,
 * so that money arriving at other times stands out as prizes. prizesWon works out the prizes again
 * from the recorded results, for comparison.
 */
#include "simulation/Books.h"

#include "practice/contest/Leaderboards.h"

namespace spincup {

using namespace practice;

void Books::Sum::add(Money money)
{
    (money.currency == Currency::GOLD ? gold : cash) += money.amount().cents;
}

void Books::record(Source source, const std::function<void()>& work)
{
    // Work must not call record itself, or the inner change would be booked twice.
    const Sum before = total();
    work();
    booked_[source] = booked_[source] + total() - before;
}

Books::Sum Books::prizesWon() const
{
    Sum sum;
    backend_.transact([&](World& world) {
        for (const auto& [cash, gold] :
             world.database.all<AmountVO, AmountVO>("SELECT cash, gold FROM entries"))
            sum = sum + Sum{cash.cents, gold.cents};
        for (const auto& [type, rank] :
             world.database.all<TrophyType, int>("SELECT metal, rank FROM trophies WHERE rank > 0")) {
            // With three winners, rank 3 adds the board prize and rank 4 adds nothing.
            if (const Metal& metal = Metal::of(type); rank <= metal.winners)
                sum.add(metal.boardPrize);
        }
    });
    return sum;
}

Books::Sum Books::total() const
{
    Sum sum;
    backend_.transact([&](World& world) {
        const auto held = [&](Currency currency) {
            return static_cast<double>(world.database.number(
                "SELECT coalesce(sum(balance), 0) FROM accounts WHERE currency = ?", currency));
        };
        sum = {held(Currency::CASH), held(Currency::GOLD)};
    });
    return sum;
}

} // namespace spincup
