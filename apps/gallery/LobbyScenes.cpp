/*
 * Pictures the main lobby and the tournament lists. Both scenes log a player in, then mix clicks
 * with steps of the clock to catch a passing state, such as a payout under way or a running
 * countdown.
 */
#include "Gallery.h"

#include "support/application/RunningApplication.h"
#include "tournament/lobby/LobbyEvents.h"

namespace spincup {
namespace {

void drawMainLobby(Gallery& gallery)
{
    // The clock is moved before the application exists, so the application starts on the fifth
    // day.
    dynamic_cast<SteppedScheduler&>(scheduler()).advance(4 * 24h); // the week's boards have filled by then
    RunningApplication app;
    app.logIn("Lucky Sevens");
    app.advance(22s);
    gallery.saveInEveryShape(app.stage, "lobby/home");

    app.click("collectButton");
    app.advance(700ms);
    gallery.save("lobby/home-payout", app.stage.grab());
    app.click("Silver");
    app.advance(5s);
    app.stage.hover("playTourneyButton");
    gallery.save("lobby/home-countdown", app.stage.grab());
}

void drawTournaments(Gallery& gallery)
{
    RunningApplication app;
    app.logIn("Lucky Sevens");
    app.click("playTourneyButton");
    app.click("My Tourneys");
    gallery.save("lobby/tournaments-none", app.stage.grab());

    // Registers by sending the event itself instead of clicking through the lobby; popups that
    // follow are closed before the list is pictured.
    SpincupRegisterEvent(tourneyServer().tourneys().getTourneyFromName("Tiger Trail")).dispatch();
    app.advance(95s);
    app.closePopups();
    app.navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    app.click("Hourly");
    gallery.saveInEveryShape(app.stage, "lobby/tournaments");
    app.click("Turbo");
    gallery.save("lobby/tournaments-turbo", app.stage.grab());
}

const Gallery::Entry mainLobby("lobby-home", drawMainLobby);
const Gallery::Entry tournaments("lobby-tournaments", drawTournaments);

} // namespace
} // namespace spincup
