/*
 * Brings achievements in the older layout into the V21 layout and clears bonus flags.
 */
#include "tournament/records/Achievements.h"

namespace spincup {

void SpincupAchievementsV21VO::resetBonus(TrophyType type)
{
    switch (type.data()) {
    case TrophyType::GOLD: goldBonus = false; break;
    case TrophyType::SILVER: silverBonus = false; break;
    case TrophyType::BRONZE: bronzeBonus = false; break;
    default: break;
    }
}

SpincupAchievementsV21VO SpincupAchievementsVO::fetchV21() const
{
    // Values are matched by position, so this order must follow the V21 fields; two swapped counts
    // or flags would still compile.
    return {toText(playerID), gold,      silver,      bronze,      goldBonus, silverBonus,
            bronzeBonus,      wonGoldLB, wonSilverLB, wonBronzeLB, rank};
}

SpincupGetAchievementsResponseV21VO SpincupGetAchievementsResponseVO::fetchV21() const
{
    // Missing achievements become a null pointer.
    return {achievements ? std::make_shared<SpincupAchievementsV21VO>(achievements->fetchV21()) : nullptr};
}

} // namespace spincup
