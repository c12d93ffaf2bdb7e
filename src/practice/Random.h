#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace spincup::practice {

/// A small generator (SplitMix64) whose numbers are the same with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// An independent generator for the thing that `keys` name. This one is left as it is, so what follows
    /// from a seed never depends on the order in which it is asked for.
    Random branch(auto... keys) const
    {
        Random branched = *this;
        ((branched.state_ = branched.next() ^ Random(static_cast<std::uint64_t>(keys)).next()), ...);
        return branched;
    }

    std::uint64_t next()
    {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// Uniform in [0, `bound`).
    int below(std::integral auto bound)
    {
        return static_cast<int>(next() % static_cast<std::uint64_t>(bound));
    }

    /// Uniform in [`low`, `high`).
    double between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53;
    }

    const auto& pick(const auto& items) { return std::begin(items)[below(std::size(items))]; }

    void shuffle(auto& items)
    {
        for (auto left = std::ssize(items); left > 1; --left)
            std::swap(items.begin()[left - 1], items.begin()[below(left)]);
    }

private:
    std::uint64_t state_;
};

} // namespace spincup::practice
