#include "practice/contest/Entries.h"

#include "practice/Refusal.h"

#include <cmath>

namespace spincup::practice {

namespace {

/// The list decides: an instance refuses a player only once the players that it lists have taken every seat.
int admit(World& world, PlayerId player, const Instance& instance)
{
    require(!instance.definition().isFullWith(static_cast<int>(entrantsOf(world, instance).size())),
            TaskResult::TOURNEY_FULL);
    return world.database
        .first<int>("INSERT INTO entries (player, tourney, ends, seat) VALUES (?, ?, ?, ?) RETURNING id",
                    player, instance.id(), instance.end(), toBlob(Seat()))
        .value();
}

/// Rivals take the seats that the players leave, in the order in which they come, so that none joins an
/// instance that is full. As a player takes a seat only while one is free, no rival who has joined loses it.
int roomForRivals(const Instance& instance, std::size_t players)
{
    const int seats = instance.definition().maxEntries;
    return seats > 0 ? seats - static_cast<int>(players) : INT_MAX;
}

} // namespace

Entry Entry::obtain(World& world, PlayerId player, const Instance& instance)
{
    auto id = world.database.first<int>("SELECT id FROM entries WHERE tourney = ? AND player = ?",
                                        instance.id(), player);
    return find(world, id ? *id : admit(world, player, instance)).value();
}

std::optional<Entry> Entry::find(World& world, int id)
{
    const auto row = world.database.first<PlayerId, qint64, QByteArray, bool>(
        "SELECT player, tourney, seat, rank > 0 FROM entries WHERE id = ?", id);
    if (!row)
        return std::nullopt;
    const auto& [player, tourneyId, seat, isSettled] = *row;
    return Entry{id, player, world.catalogue.instance(tourneyId).value(), fromBlob<Seat>(seat), isSettled};
}

std::vector<Entry> Entry::running(World& world, PlayerId player)
{
    std::vector<Entry> entries;
    for (const int id :
         world.database.all<int>("SELECT id FROM entries WHERE player = ? AND rank = 0 ORDER BY id", player))
        entries.push_back(find(world, id).value());
    return entries;
}

Game Entry::play(const World& world)
{
    return {instance.tourney->machine(), seat, world.dice.branch(World::SPINS, id, seat.draws++)};
}

void Entry::save(World& world) const
{
    world.database.run("UPDATE entries SET seat = ? WHERE id = ?", toBlob(seat), id);
}

Instance instanceOf(World& world, double tourneyId)
{
    // An id is a whole number: one with a fraction names no instance, rather than the one below it.
    const bool isPlausible = tourneyId >= 0 && tourneyId == std::trunc(tourneyId) &&
                             tourneyId < static_cast<double>(toMsecs(world.now + 1s));
    const auto instance = isPlausible ? world.catalogue.instance(toInteger<qint64>(tourneyId)) : std::nullopt;
    require(instance && instance->start <= world.now, TaskResult::TOURNEY_NOT_FOUND);
    return *instance;
}

std::vector<PlayerId> entrantsOf(World& world, const Instance& instance)
{
    std::vector<PlayerId> ids =
        world.database.all<PlayerId>("SELECT player FROM entries WHERE tourney = ?", instance.id());
    std::ranges::copy(world.rivals.entrants(instance, world.now, roomForRivals(instance, ids.size())),
                      std::back_inserter(ids));
    return ids;
}

Ranking rankingOf(World& world, const Instance& instance)
{
    std::vector<Standing> standings;
    for (const auto& [player, name, seat] : world.database.all<PlayerId, QString, QByteArray>(
             "SELECT player, name, seat FROM entries JOIN players ON players.id = player WHERE tourney = ?",
             instance.id()))
        standings.push_back({player, name, fromBlob<Seat>(seat).winnings});
    std::ranges::move(world.rivals.standings(instance, world.now, roomForRivals(instance, standings.size())),
                      std::back_inserter(standings));
    return Ranking(std::move(standings));
}

} // namespace spincup::practice
