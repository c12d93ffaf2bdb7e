#include "practice/contest/Entries.h"

#include "practice/Refusal.h"

#include <cmath>

namespace spincup::practice {

namespace {

/// Rivals who are still to join have their places kept.
bool hasRoom(World& world, const Instance& instance)
{
    const qint64 players =
        world.database.number("SELECT count(*) FROM entries WHERE tourney = ?", instance.id());
    const qint64 rivals = std::ssize(world.rivals.entrants(instance, instance.end()));
    return !instance.definition().isFullWith(static_cast<int>(players + rivals));
}

} // namespace

Entry Entry::obtain(World& world, PlayerId player, const Instance& instance)
{
    auto id = world.database.first<int>("SELECT id FROM entries WHERE tourney = ? AND player = ?",
                                        instance.id(), player);
    if (!id) {
        require(hasRoom(world, instance), TaskResult::TOURNEY_FULL);
        id = world.database.first<int>(
            "INSERT INTO entries (player, tourney, ends, seat) VALUES (?, ?, ?, ?) RETURNING id", player,
            instance.id(), instance.end(), toBlob(Seat()));
    }
    return find(world, id.value()).value();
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
    std::vector<PlayerId> ids = world.rivals.entrants(instance, world.now);
    std::ranges::copy(
        world.database.all<PlayerId>("SELECT player FROM entries WHERE tourney = ?", instance.id()),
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
    std::ranges::move(world.rivals.standings(instance, world.now), std::back_inserter(standings));
    return Ranking(std::move(standings));
}

} // namespace spincup::practice
