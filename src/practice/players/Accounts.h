#pragma once

#include "practice/World.h"

namespace spincup::practice {

AmountVO balanceOf(World& world, PlayerId player, Currency currency);

void credit(World& world, PlayerId player, Currency currency, AmountVO amount);
void credit(World& world, PlayerId player, Money money);

/// Refuses a price that the account does not cover.
void charge(World& world, PlayerId player, Currency currency, AmountVO price);

} // namespace spincup::practice
