#pragma once

#include "platform/runtime/Scheduler.h"
#include "practice/Random.h"

#include <algorithm>
#include <numeric>

namespace spincup {

/// The chances of a simulation.
class Dice : public practice::Random {
public:
    explicit Dice(Random random) : Random(random) {}

    bool chance(double probability) { return between(0, 1) < probability; }
    Milliseconds time(Milliseconds least, Milliseconds most)
    {
        return least + 1ms * below((most - least).count());
    }

    /// One of `items`, which must not be empty, each as likely as its `weight` says.
    const auto& weighted(const auto& items)
    {
        const auto add = [](double sum, const auto& item) { return sum + item.weight; };
        double left = between(0, std::accumulate(std::begin(items), std::end(items), 0.0, add));
        const auto isHit = [&](const auto& item) { return (left -= item.weight) < 0; };
        return *std::find_if(std::begin(items), std::prev(std::end(items)), isHit);
    }
};

} // namespace spincup
