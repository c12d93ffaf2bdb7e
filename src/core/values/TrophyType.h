#pragma once

#include "core/values/Enumeration.h"

namespace spincup {

/// The kind of trophy that a tournament, a leaderboard or an achievement is about.
class TrophyType : public Enumeration<TrophyType> {
public:
    enum Row { UNDEFINED, GOLD, SILVER, BRONZE };

    constexpr TrophyType(Row row = UNDEFINED) : Enumeration(row) {}

    static std::span<const EnumerationRow> getList();

    SPINCUP_RECORD(TrophyType, data_)
};

} // namespace spincup
