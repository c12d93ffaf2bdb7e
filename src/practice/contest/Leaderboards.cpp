/*
 * Counts trophies and ranks their holders, for players and rivals alike. Players' trophies are
 * rows in the database, one for each metal and period, while those of rivals are computed on
 * demand from the clock and from random branches with fixed keys. Nothing is stored for rivals,
 * yet repeated questions get consistent answers.
 */
#include "practice/contest/Leaderboards.h"

#include "practice/Refusal.h"

namespace spincup::practice {

namespace {

/// The part of their trophies that rivals have as a period opens, so that no board is ever empty.
constexpr double HEAD_START = 0.2;
// Luck is at most 1.2, so a rival needs a zeal above about 0.42 to have won at all.
constexpr double ZEAL_OF_BOARD_WINNERS = 0.5;

// Works in floating point, since whole numbers would turn half a day of a daily board into 0
// instead of 0.5.
double inPeriods(Duration duration, const Metal& metal)
{
    return std::chrono::duration<double>(duration) / metal.periods().period;
}

// The branch depends on board, period and rival, so the draws repeat and only the clock moves the
// count. With a total of 12, a rival stands at 2.4 as the period opens, 7.2 halfway and 12 at the
// end, before the random fraction is added.
int trophiesInPeriod(const World& world, const Rival& rival, const Metal& metal, Time periodEnd)
{
    Random random = world.dice.branch(World::LEADERBOARDS, metal.scheduleId(), toMsecs(periodEnd), rival.id);
    const double total = metal.rivalTrophies * rival.zeal * random.between(0.4, 1.2);
    const double toCome = (1 - HEAD_START) * inPeriods(std::max(periodEnd - world.now, 0ms), metal);
    return toInteger(total * (1 - toCome) + random.between(0, 1));
}

} // namespace

const Metal& Metal::of(TrophyType type)
{
    const Metal* metal = std::ranges::find(METALS, type, &Metal::type);
    require(metal != std::end(METALS), TaskResult::PARAMETERS_MISSING);
    return *metal;
}

void awardTrophy(World& world, PlayerId player, const Metal& metal, Time tourneyEnd)
{
    // The millisecond keeps a tournament that ends exactly on a boundary in the period that closes
    // there.
    world.database.run("INSERT INTO trophies (player, metal, period_end, count) VALUES (?, ?, ?, 1) "
                       "ON CONFLICT DO UPDATE SET count = count + 1",
                       player, metal.type, metal.periods().endAt(tourneyEnd - 1ms));
}

Ranking boardOf(World& world, const Metal& metal, Time periodEnd)
{
    std::vector<Standing> standings;
    for (
        const auto& [player, name, count] : world.database.all<PlayerId, QString, int>(
            "SELECT id, name, count FROM trophies JOIN players ON id = player WHERE metal = ? AND period_end = ?",
            metal.type, periodEnd))
        standings.push_back({player, name, units(count)});
    // Rivals come after the players, and the ranking sorts stably, so a player is listed ahead of
    // a rival with an equal count.
    for (const Rival& rival : world.rivals.all()) {
        if (const int count = trophiesInPeriod(world, rival, metal, periodEnd); count > 0)
            standings.push_back({rival.id, rival.name, units(count)});
    }
    return Ranking(std::move(standings));
}

int trophiesOf(World& world, PlayerId id, const Metal& metal)
{
    if (const Rival* rival = world.rivals.find(id)) {
        // At 12 trophies a period, a zeal of 0.5 and a career of two periods, the result is 12 *
        // 0.5 * 3 = 18.
        const Duration career = rival->seniority + std::max(world.now - world.founded, 0ms);
        return toInteger(metal.rivalTrophies * rival->zeal * (1 + inPeriods(career, metal)));
    }
    return world.database
        .first<int>("SELECT sum(count) FROM trophies WHERE player = ? AND metal = ?", id, metal.type)
        .value();
}

bool hasWonBoard(World& world, PlayerId id, const Metal& metal)
{
    if (const Rival* rival = world.rivals.find(id)) {
        // No period goes into this branch, so the answer for a rival never changes.
        const double luck = world.dice.branch(World::LEADERBOARDS, metal.scheduleId(), id).between(0.4, 1.2);
        return rival->zeal * luck > ZEAL_OF_BOARD_WINNERS;
    }
    return world.database.number(
               "SELECT count(*) FROM trophies WHERE player = ? AND metal = ? AND rank BETWEEN 1 AND ?", id,
               metal.type, metal.winners) > 0;
}

} // namespace spincup::practice
