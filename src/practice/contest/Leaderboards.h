#pragma once

#include "core/values/SpincupScheduleType.h"
#include "core/values/TrophyType.h"
#include "practice/World.h"
#include "practice/contest/Ranking.h"

namespace spincup::practice {

/// What goes with the trophies of one metal: a leaderboard, and a bonus for every ten.
struct Metal {
    TrophyType type;
    const char* boardName;
    SpincupScheduleType schedule;
    int winners;
    Money boardPrize;
    Money achievementBonus;
    /// About how many the busiest rival wins in one period.
    int rivalTrophies;

    static const Metal& of(TrophyType type);

    int scheduleId() const { return type.data(); }
    Recurrence periods() const { return {Duration(schedule.getDurationInMsecs())}; }
};

inline constexpr Metal METALS[] = {
    {TrophyType::GOLD, "Gold Leaderboard", SpincupScheduleType::WEEKLY, 10, gold(100), gold(50), 12},
    {TrophyType::SILVER, "Silver Leaderboard", SpincupScheduleType::WEEKLY, 15, cash(5000), cash(3000), 24},
    {TrophyType::BRONZE, "Bronze Leaderboard", SpincupScheduleType::DAILY, 20, cash(1500), cash(1500), 12},
};

/// Counts a trophy towards the period in which its tournament's last moment lies.
void awardTrophy(World& world, PlayerId player, const Metal& metal, Time tourneyEnd);

/// Everyone with a trophy in the period that ends then. One trophy scores one unit.
Ranking boardOf(World& world, const Metal& metal, Time periodEnd);

/// The trophies of a player or a rival over all time.
int trophiesOf(World& world, PlayerId id, const Metal& metal);
bool hasWonBoard(World& world, PlayerId id, const Metal& metal);

/// Fills the three leaderboard stars of any record that shows a player.
void setStars(World& world, PlayerId id, auto& record)
{
    record.wonGoldLB = hasWonBoard(world, id, Metal::of(TrophyType::GOLD));
    record.wonSilverLB = hasWonBoard(world, id, Metal::of(TrophyType::SILVER));
    record.wonBronzeLB = hasWonBoard(world, id, Metal::of(TrophyType::BRONZE));
}

/// Fills the stars and the three trophy counts.
void setHonours(World& world, PlayerId id, auto& record)
{
    record.gold = trophiesOf(world, id, Metal::of(TrophyType::GOLD));
    record.silver = trophiesOf(world, id, Metal::of(TrophyType::SILVER));
    record.bronze = trophiesOf(world, id, Metal::of(TrophyType::BRONZE));
    setStars(world, id, record);
}

} // namespace spincup::practice
