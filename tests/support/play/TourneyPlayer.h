#pragma once

#include "machine/engine/bonus/SlotRootBaseBonus.h"
#include "practice/slots/Seat.h"
#include "support/application/RunningApplication.h"

namespace spincup {

/// Tournaments of the practice server, by their definitions. All start when the stepped clock does.
enum class Practice { TWO_MINUTES = 1, THREE_REELS = 5, FIVE_REELS = 9, BIG_TOP = 11 };

/// A logged-in player of the whole application, who plays tournaments with the mouse.
/// Paths into the machine lead from "slotmachineHolder": "buttonpanel.btn_spin".
class TourneyPlayer : public RunningApplication {
public:
    explicit TourneyPlayer(const ApplicationSetup& setup = {});

    static TourneyPtr listed(Practice tourney);
    static SpincupVO& tourney() { return *tourneyServer().activeTourney(); }
    static SpincupPlayerStatusVO& status() { return *tourney().playerStatus(); }
    SpincupDetailsScreenPM& pModel() { return mainPM().tourneyDetailsScreenPM; }

    /// As the lobby's button does.
    void openDetails(const TourneyPtr& instance);
    /// From the details screen up to the welcome notice.
    void buyIn(const QString& button = "OK");
    /// Closes the welcome notice too.
    void awaitMachine();
    /// All the way to a machine that is ready for a spin.
    void enter(Practice tourney);
    /// Leaves for the lobby, changes the player's seat on the server, and comes back to the machine.
    void returnWith(const std::function<void(practice::Seat&)>& change);
    practice::Seat seatOnServer();

    /// The header of the popup on show; empty without one.
    QString popup();
    void answer(const QString& button);

    SlotRootBase& machine() const;
    BonusGame* bonusGame() const;
    void clickInMachine(const QString& path);
    void pressSpin() { clickInMachine("buttonpanel.btn_spin"); }
    /// Waits until the reels rest and their win is counted.
    void finishSpin();
    /// Plays out the free spins and the bonus game that follow, and closes what opens on the way.
    void spin();
    void spinUntilBonusGame();
    /// Whether the machine waits for the player's next spin.
    bool isAtRest() const;
    bool canPick() const;
    void pick();
    /// By its name in the strip.
    void buyPowerUp(const QString& name);

    /// As `advanceUntil`, but a warning if it never comes to that.
    void await(const QString& what, const std::function<bool()>& condition, Milliseconds limit = 60s);

private:
    void clickOn(const DisplayObject* target);
    const McButton* nextField() const;
};

} // namespace spincup
