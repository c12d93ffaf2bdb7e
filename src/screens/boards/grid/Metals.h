#pragma once

#include "core/values/TrophyType.h"

namespace spincup {

/// "gold", "silver" or "bronze", as pictures and styles are named; empty for any other type.
inline QString metalOf(std::optional<TrophyType> type)
{
    const bool isMetal =
        type && type != TrophyType(TrophyType::UNDEFINED) && TrophyType::getType(type->data());
    return isMetal ? type->label() : QString();
}

} // namespace spincup
