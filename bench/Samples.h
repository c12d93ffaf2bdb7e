#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

namespace spincup {

inline double millisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// In milliseconds. On a busy machine the processor's time says more than the clock's.
struct Cost {
    double wall = 0;
    double cpu = 0;

    static Cost now() { return {millisecondsOn(CLOCK_MONOTONIC), millisecondsOn(CLOCK_THREAD_CPUTIME_ID)}; }

    static Cost of(auto&& step)
    {
        const Cost start = now();
        step();
        return now() - start;
    }

    Cost operator+(Cost other) const { return {wall + other.wall, cpu + other.cpu}; }
    Cost operator-(Cost other) const { return {wall - other.wall, cpu - other.cpu}; }
};

/// Costs of single steps, for the goals that bound the slow ones and not the mean.
class Samples {
public:
    void add(Cost cost) { costs_.push_back(cost); }
    std::size_t count() const { return costs_.size(); }

    /// Runs `step` and keeps, and returns, the milliseconds that it took.
    double measure(auto&& step) { return costs_.emplace_back(Cost::of(step)).wall; }

    double percentile(double percent, double Cost::*time = &Cost::wall)
    {
        if (costs_.empty())
            return 0;
        std::ranges::sort(costs_, {}, time);
        const double rank = std::ceil(percent / 100 * static_cast<double>(costs_.size()));
        return costs_[static_cast<std::size_t>(std::max(rank, 1.0)) - 1].*time;
    }

    /// Adds the median and the 99th percentile to the benchmark's row.
    void report(benchmark::State& state, const std::string& prefix = {})
    {
        state.counters[prefix + "median_ms"] = percentile(50);
        state.counters[prefix + "p99_ms"] = percentile(99);
        state.counters[prefix + "p99_cpu_ms"] = percentile(99, &Cost::cpu);
    }

private:
    std::vector<Cost> costs_;
};

/// Ends the benchmark's row with its goal, and with whether that is met.
inline void judge(benchmark::State& state, bool isMet, const std::string& goal)
{
    state.SetLabel((isMet ? "met: " : "MISSED: ") + goal);
}

/// For a benchmark that plays one scene and reports through its counters.
inline void playedOnce(benchmark::internal::Benchmark* scene)
{
    scene->Iterations(1)->Unit(benchmark::kMillisecond);
}

} // namespace spincup
