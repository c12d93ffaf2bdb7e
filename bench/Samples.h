#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace spincup {

/// Durations of single steps, for the goals that bound the slow ones and not the mean.
class Samples {
public:
    /// Runs `step` and keeps, and returns, the milliseconds that it took.
    double measure(auto&& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        return milliseconds_.emplace_back(taken.count());
    }

    double percentile(double percent)
    {
        if (milliseconds_.empty())
            return 0;
        std::ranges::sort(milliseconds_);
        const double rank = std::ceil(percent / 100 * static_cast<double>(milliseconds_.size()));
        return milliseconds_[static_cast<std::size_t>(std::max(rank, 1.0)) - 1];
    }

    /// Adds the median and the 99th percentile to the benchmark's row.
    void report(benchmark::State& state, const std::string& prefix = {})
    {
        state.counters[prefix + "median_ms"] = percentile(50);
        state.counters[prefix + "p99_ms"] = percentile(99);
    }

private:
    std::vector<double> milliseconds_;
};

} // namespace spincup
