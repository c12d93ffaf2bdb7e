#pragma once

#include "practice/World.h"
#include "practice/contest/Ranking.h"
#include "practice/slots/Game.h"

namespace spincup::practice {

/// A player's registration in an instance. Changes to its seat last once it is saved.
struct Entry {
    /// The registration id, `tourneyPlayerID` on the wire.
    int id = 0;
    PlayerId player = 0;
    Instance instance;
    Seat seat;
    bool isSettled = false;

    /// The player's entry in that instance; a new one has an empty seat. Refuses when there is no room for
    /// it.
    static Entry obtain(World& world, PlayerId player, const Instance& instance);
    static std::optional<Entry> find(World& world, int id);
    /// The player's entries in running instances.
    static std::vector<Entry> running(World& world, PlayerId player);

    /// The rules for one request, with random numbers that no other request gets.
    Game play(const World& world);
    void save(World& world) const;
};

/// Refuses an id that names no instance, or one that is still to come.
Instance instanceOf(World& world, double tourneyId);

/// The players and the rivals who have joined so far.
std::vector<PlayerId> entrantsOf(World& world, const Instance& instance);
Ranking rankingOf(World& world, const Instance& instance);

} // namespace spincup::practice
