/*
 * Pictures a tournament as its player sees it: the details page, play on three and five reels,
 * power-ups, the top list, a bonus game and the auto-rebuy note. TourneyPlayer does the buying in
 * and spinning, and the scenes change the seat or let time pass to reach the wanted state.
 */
#include "Gallery.h"
#include "support/play/TourneyPlayer.h"

namespace spincup {
namespace {

void drawDetails(Gallery& gallery)
{
    TourneyPlayer app;
    app.openDetails(app.listed(Practice::TWO_MINUTES));
    app.advance(1s);
    gallery.save("play/details-at-the-start", app.stage.grab());

    app.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    app.advance(25min);
    app.openDetails(app.listed(Practice::FIVE_REELS));
    gallery.saveInEveryShape(app.stage, "play/details");

    app.buyIn();
    app.closePopups();
    // Sets the winnings to twice the balance: a balance of 1,000 cents gives winnings of 2,000.
    app.returnWith([](practice::Seat& seat) { seat.winnings = AmountVO(seat.balance.cents * 2); });
    app.advance(1min);
    app.navigateTo(SpincupModel::SPINCUP_DETAILS_SCREEN);
    app.stage.wheel("detailsList", 10);
    gallery.save("play/details-registered", app.stage.grab());
}

void drawThreeReels(Gallery& gallery)
{
    TourneyPlayer app;
    app.advance(2min);
    app.enter(Practice::THREE_REELS);
    for (int spins = 0; spins < 20; ++spins)
        app.spin();
    app.buyPowerUp("Hold");
    gallery.save("play/three-reels", app.stage.grab());
    app.click("Win*7");
    gallery.saveInEveryShape(app.stage, "play/power-up-offer");
    app.click("Hold");
    gallery.save("play/power-up-owned", app.stage.grab());
}

/// The note lies over the machine, where a player sees it, for the two seconds after a play-on of its own.
void drawAutoRebuy(Gallery& gallery)
{
    TourneyPlayer app({.size = {1280, 800}});
    app.openDetails(app.listed(Practice::THREE_REELS));
    app.buyIn("Auto Rebuy  "); // the label ends in two blanks
    app.awaitMachine();
    // Asked both by the loop and inside the wait, so that neither runs on past the note.
    const auto noted = [&] { return app.stage.isShown("autoRebuy"); };
    // How many spins it takes to run out of balance is not fixed, so the loop spins until the note
    // shows, with 500 as the limit.
    for (int spins = 0; spins < 500 && !noted(); ++spins) {
        app.pressSpin();
        app.await("a rest or a play-on", [&] {
            // Closed at each check, since a popup could keep the machine from coming to rest.
            app.closePopups();
            return noted() || app.isAtRest();
        });
    }
    gallery.expect(noted(), "the auto-rebuy note");
    // Well within the two seconds for which the note stays.
    app.advance(500ms);
    gallery.save("popups/auto-rebuy", app.stage.grab());
}

void drawFiveReels(Gallery& gallery)
{
    TourneyPlayer app;
    app.advance(40min);
    app.enter(Practice::FIVE_REELS);
    // Winnings of 1.2 times the balance: 1,000 cents become 1,200.
    app.returnWith([](practice::Seat& seat) { seat.winnings = AmountVO(seat.balance.cents * 1.2); });
    app.spin();
    app.advance(10s);
    gallery.saveInEveryShape(app.stage, "play/five-reels");
    app.click("Top List");
    gallery.saveInEveryShape(app.stage, "play/top-list");
    app.click("Score");
    // The bonus game comes by play, not by a call that opens it, so the spins before it vary in
    // number.
    app.spinUntilBonusGame();
    app.pick();
    app.advance(3s);
    gallery.saveInEveryShape(app.stage, "play/bonus-game");
}

const Gallery::Entry details("play-details", drawDetails);
const Gallery::Entry threeReels("play-three-reels", drawThreeReels);
const Gallery::Entry fiveReels("play-five-reels", drawFiveReels);
const Gallery::Entry autoRebuy("play-auto-rebuy", drawAutoRebuy);

} // namespace
} // namespace spincup
