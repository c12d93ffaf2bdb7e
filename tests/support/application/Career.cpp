/*
 * Writes a past for the logged-in player through the practice back end's own transactions. Both
 * functions need a login first, since they take the session or the player ID from the main model.
 */
#include "support/application/Career.h"

#include "practice/contest/Entries.h"
#include "practice/contest/Leaderboards.h"
#include "server/model/MainModel.h"
#include "support/application/RunningApplication.h"
#include "support/practice/TaskCaller.h"

namespace spincup {

void enterTourney(RunningApplication& app, int definitionId, double cutOffs)
{
    TaskCaller player(app.server.backend());
    // Borrowing the client's session makes the registration below that player's own.
    player.login.sessionID = mainModel().sessionID();
    player.choose(definitionId);
    player.registerNext();
    app.server.backend().transact([&](practice::World& world) {
        auto entry = practice::Entry::find(world, player.entry.tourneyPlayerID).value();
        // A cut-off of 25 with `cutOffs` at 0.5 gives 12.5, which rounds to 13.
        entry.seat.winnings = AmountVO::parseNumberValue(
            roundHalfUp(player.definition->prizeLimit.cutOff.numberValue() * cutOffs));
        entry.save(world);
    });
}

void grantTrophies(RunningApplication& app, TrophyType metal, int count)
{
    app.server.backend().transact([&](practice::World& world) {
        for (int granted = 0; granted < count; ++granted)
            awardTrophy(world, mainModel().playerID().toLongLong(), practice::Metal::of(metal),
                        world.now + 1ms);
    });
}

} // namespace spincup
