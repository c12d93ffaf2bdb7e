#include "practice/players/Accounts.h"

#include "practice/Refusal.h"

namespace spincup::practice {

AmountVO balanceOf(World& world, PlayerId player, Currency currency)
{
    return world.database
        .first<AmountVO>("SELECT balance FROM accounts WHERE player = ? AND currency = ?", player, currency)
        .value_or(AmountVO());
}

void credit(World& world, PlayerId player, Currency currency, AmountVO amount)
{
    world.database.run(
        "INSERT INTO accounts VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET balance = balance + ?3", player,
        currency, amount);
}

void credit(World& world, PlayerId player, Money money)
{
    credit(world, player, money.currency, money.amount());
}

void charge(World& world, PlayerId player, Currency currency, AmountVO price)
{
    require(balanceOf(world, player, currency) >= price, TaskResult::INSUFFICIENT_FUNDS);
    world.database.run("UPDATE accounts SET balance = balance - ? WHERE player = ? AND currency = ?", price,
                       player, currency);
}

} // namespace spincup::practice
