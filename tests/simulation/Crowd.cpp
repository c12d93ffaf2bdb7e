/*
 * Lets newcomers register straight with the server until an instance has one seat left or none,
 * and books their money so that it does not pass for a prize.
 */
#include "simulation/Crowd.h"

#include "support/practice/TaskCaller.h"

namespace spincup {

void Crowd::mayFill(const TourneyPtr& tourney)
{
    // The dice come last, so an instance that is ruled out uses up no random number.
    if (!tourney || tourney->definition().maxEntries == 0 || tourney->playerStatus() || !dice_.chance(0.05))
        return;
    // Two times in three no seat is left.
    const int seatsLeft = dice_.pick(std::array{0, 0, 1});
    narrate("a crowd takes all but ", seatsLeft, " seats of ", toText(tourney->tourneyID()));
    fill(*tourney, seatsLeft);
}

void Crowd::fill(const SpincupVO& tourney, int seatsLeft)
{
    TaskCaller newcomer(backend_);
    newcomer.definition = std::make_shared<SpincupDefinition>(tourney.definition());
    const int seats = newcomer.definition->maxEntries;
    // What has ended is settled first: the newcomers' money is booked as theirs, and a prize paid meanwhile
    // would be taken for it.
    backend_.transact([](practice::World&) {});
    books_.record(Books::OTHER, [&] {
        for (int come = 0; come < seats; ++come) {
            newcomer.entry = {.tourneyID = tourney.tourneyID()};
            // Asked anew for each newcomer: with ten seats and one to leave, the loop ends once
            // nine are listed.
            const std::optional<int> listed = newcomer.playersListed();
            if (!listed || *listed >= seats - seatsLeft)
                return;
            newcomer.logIn(concat("crowd-", ++devices_));
            ++reach_["newcomers who register while the list has room"];
            EXPECT_EQ(newcomer.attempt(newcomer.nextRegistration()), TaskResult::OK)
                << "refused with " << *listed << " of " << seats << " listed";
        }
    });
}

} // namespace spincup
