#pragma once

#include "practice/contest/Rivals.h"

#include <algorithm>

namespace spincup::practice {

/// Standings in order, the best first. Equal scores share a rank, and the next rank skips: 1, 2, 2, 4.
class Ranking {
public:
    explicit Ranking(std::vector<Standing> standings) : standings_(std::move(standings))
    {
        std::ranges::stable_sort(standings_, std::greater(), &Standing::score);
    }

    int size() const { return static_cast<int>(standings_.size()); }

    /// As many of the `count` lines from index `start` as there are.
    std::span<const Standing> page(int start, int count) const
    {
        const std::span rest = std::span(standings_).subspan(std::clamp(start, 0, size()));
        return rest.first(std::min<std::size_t>(std::max(count, 0), rest.size()));
    }

    int rankOf(AmountVO score) const
    {
        const auto place = std::ranges::lower_bound(standings_, score, std::greater(), &Standing::score);
        return 1 + static_cast<int>(place - standings_.begin());
    }

    /// The score in that place, counted from 1; zero while nobody holds it.
    AmountVO scoreAt(int place) const { return place <= size() ? standings_[place - 1].score : AmountVO(); }

    std::optional<AmountVO> scoreOf(PlayerId id) const
    {
        const auto line = std::ranges::find(standings_, id, &Standing::id);
        return line == standings_.end() ? std::nullopt : std::optional(line->score);
    }

private:
    std::vector<Standing> standings_;
};

} // namespace spincup::practice
