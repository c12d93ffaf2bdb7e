#pragma once

#include "practice/Basics.h"

namespace spincup::practice {

/// Game money for sale, and the larger amount that is offered along with it. Prices are US cents.
struct Product {
    Money money;
    int price;
    Money upsale;
    int upsalePrice;
};

inline constexpr Product PRODUCTS[] = {
    {cash(1000), 99, cash(1500), 139},        {cash(5000), 499, cash(7700), 699},
    {cash(15'000), 1299, cash(23'000), 1799}, {cash(30'000), 2499, cash(47'000), 3499},
    {cash(60'000), 4499, cash(97'000), 6499}, {gold(15), 99, gold(20), 129},
    {gold(72), 499, gold(97), 629},           {gold(195), 1299, gold(245), 1549},
    {gold(420), 2499, gold(570), 3199},       {gold(900), 4999, gold(1200), 6299},
};

} // namespace spincup::practice
