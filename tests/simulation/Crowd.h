#pragma once

#include "simulation/Books.h"
#include "simulation/Diary.h"
#include "simulation/Dice.h"
#include "tournament/lobby/SpincupVO.h"

namespace spincup {

/// Other players of the same server, who come to it straight rather than over the network, and take the seats
/// of an instance all at once. What they find fails the current test: an instance takes them until it lists
/// as many players as it has seats.
class Crowd {
public:
    Crowd(practice::Backend& backend, Books& books, Reach& reach, Dice dice)
        : backend_(backend), books_(books), reach_(reach), dice_(dice)
    {}

    /// Now and then, in an instance that the player has not joined, so that its Register button may still be
    /// live on show.
    void mayFill(const TourneyPtr& tourney);

private:
    /// Newcomers register until the instance lists all but `seatsLeft` of its seats as taken.
    void fill(const SpincupVO& tourney, int seatsLeft);

    practice::Backend& backend_;
    Books& books_;
    Reach& reach_;
    Dice dice_;
    int devices_ = 0;
};

} // namespace spincup
