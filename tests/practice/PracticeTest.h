#pragma once

#include "support/ScopedTest.h"
#include "support/practice/PracticeStandIn.h"
#include "support/practice/TaskCaller.h"

namespace spincup {

inline void PrintTo(AmountVO amount, std::ostream* out)
{
    *out << qPrintable(amount.toString());
}

/// A back end on the test's clock, and a player who is logged in to it.
class PracticeTest : public ScopedTest {
protected:
    enum Definition { FRUIT_FLASH = 1, TIGER_TRAIL = 9, HARVEST_HOUR = 10, JUNGLE_CROWN = 22 };

    PracticeTest() { player.logIn("device-1", "Tester"); }

    void join(Definition definition)
    {
        player.choose(definition);
        player.registerNext();
    }

    int buy(int powerUp) { return player.attempt(SpincupBuyPowerUpRequest{.powerUpID = powerUp}); }

    practice::Backend backend{PracticeStandIn::defaultOptions()};
    TaskCaller player{backend};
};

} // namespace spincup
