/*
 * Plays tournaments in the running application as a player would, by clicking and waiting on the
 * stepped clock. enter goes from the details screen through the buy-in to a machine; returnWith
 * leaves it, edits the seat on the server and comes back. spin runs its play inside await, whose
 * condition closes popups and picks bonus fields until the machine rests.
 */
#include "support/play/TourneyPlayer.h"

#include "popups/frame/KVNPopupManager.h"
#include "practice/contest/Entries.h"

namespace spincup {

TourneyPlayer::TourneyPlayer(const ApplicationSetup& setup) : RunningApplication(setup)
{
    logIn();
}

TourneyPtr TourneyPlayer::listed(Practice tourney)
{
    for (const TourneyPtr& instance : tourneyServer().tourneys().tourneyList()) {
        if (instance->definition().id == static_cast<int>(tourney))
            return instance;
    }
    throw std::runtime_error("That tournament is not listed");
}

void TourneyPlayer::openDetails(const TourneyPtr& instance)
{
    // Set before navigating, or the screen would open on the tourney that was active before.
    tourneyServer().setActiveTourney(instance);
    navigateTo(SpincupModel::SPINCUP_DETAILS_SCREEN);
}

void TourneyPlayer::buyIn(const QString& button)
{
    click("regButton");
    // This notice comes only at times, and ahead of the one that takes button.
    if (popup() == "Tourney is ending...")
        answer("OK");
    answer(button);
}

void TourneyPlayer::enter(Practice tourney)
{
    openDetails(listed(tourney));
    buyIn();
    awaitMachine();
}

void TourneyPlayer::returnWith(const std::function<void(practice::Seat&)>& change)
{
    // Held because leaving may change the active tourney, and its ids are needed below.
    const TourneyPtr instance = tourneyServer().activeTourney();
    navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    server.backend().transact([&](practice::World& world) {
        practice::Entry entry = practice::Entry::find(world, instance->tourneyPlayerID()).value();
        change(entry.seat);
        entry.save(world);
    });
    // The list is requested anew and the tourney looked up again by id, so the screen isn't opened
    // on the instance held from before the change.
    tourneyServer().tourneys().requestMyTourneyList();
    advance();
    openDetails(tourneyServer().findTourney(instance->tourneyID()));
    closePopups();
    click("regButton");
    awaitMachine();
}

practice::Seat TourneyPlayer::seatOnServer()
{
    practice::Seat seat;
    server.backend().transact([&](practice::World& world) {
        seat = practice::Entry::find(world, tourney().tourneyPlayerID()).value().seat;
    });
    return seat;
}

void TourneyPlayer::awaitMachine()
{
    await("the machine", [] { return tourneyServer().slotGUI() != nullptr; });
    closePopups();
}

QString TourneyPlayer::popup()
{
    dynamic_cast<SteppedScheduler&>(scheduler()).advance(0ms); // a window just opened shows once built
    return KVNPopupManager::isActive() ? stage.text("header") : QString();
}

void TourneyPlayer::answer(const QString& button)
{
    finishZoom();
    click(button);
}

SlotRootBase& TourneyPlayer::machine() const
{
    if (auto* root = dynamic_cast<SlotRootBase*>(tourneyServer().slotGUI()))
        return *root;
    throw std::runtime_error("No machine is running");
}

BonusGame* TourneyPlayer::bonusGame() const
{
    return machine().child<BonusGame>("slotmachineHolder.toppanel.bonusgameMC");
}

void TourneyPlayer::clickOn(const DisplayObject* target)
{
    if (!target)
        return qWarning("There is nothing to click");
    stage.clickAt(target->mapToScene(target->bounds().center()).toPoint());
    advance();
}

void TourneyPlayer::clickInMachine(const QString& path)
{
    clickOn(machine().child<DisplayObject>("slotmachineHolder." + path));
}

void TourneyPlayer::finishSpin()
{
    await("the end of the spin", [] { return !tourneyServer().spinInProgress(); });
}

bool TourneyPlayer::isAtRest() const
{
    // With free spins left the machine isn't waiting for the player, even if nothing turns at that
    // moment.
    return !tourneyServer().spinInProgress() &&
           machine().child<McButton>("slotmachineHolder.buttonpanel.btn_spin")->isActive() &&
           machine().getProperty(SlotProperty::FREE_SPINS) == "0";
}

void TourneyPlayer::spin()
{
    pressSpin();
    await(
        "the machine to rest",
        [&] {
            // The condition acts as well as asks: it runs again at each check, so popups and picks
            // are dealt with as they come. pick has nothing to wait for here, since canPick
            // already holds.
            closePopups();
            if (canPick())
                pick();
            return isAtRest();
        },
        5min);
}

void TourneyPlayer::spinUntilBonusGame()
{
    // Sets the bar to 4 with 2000 staked for each, 8000 in all, on the server; the game itself
    // still has to come from the spins below.
    returnWith([](practice::Seat& seat) {
        seat.bonusBarCount = 4;
        seat.bonusBarStakes = AmountVO(4 * 2000);
    });
    await(
        "a bonus game",
        [this] {
            closePopups();
            if (isAtRest())
                pressSpin();
            return canPick();
        },
        10min);
}

bool TourneyPlayer::canPick() const
{
    return nextField() != nullptr;
}

const McButton* TourneyPlayer::nextField() const
{
    const BonusGame* game = bonusGame();
    if (!game || !game->visible() || game->picksLeft() == 0)
        return nullptr;
    // The number of picks left serves as the field id, so with 3 picks the fields 3, 2 and 1 are
    // taken in turn and none twice.
    const BonusField* field = game->fields().find(game->picksLeft());
    return field && field->button() && field->button()->isActive() ? field->button() : nullptr;
}

void TourneyPlayer::pick()
{
    await("a field to pick", [this] { return canPick(); });
    clickOn(nextField());
}

void TourneyPlayer::buyPowerUp(const QString& name)
{
    click("hlPowerUp/" + name);
    click("buyLabel");
}

void TourneyPlayer::await(const QString& what, const std::function<bool()>& condition, Milliseconds limit)
{
    // Doesn't throw, so the caller goes on after the warning.
    if (!advanceUntil(condition, limit))
        qWarning() << "Waited in vain for" << what;
}

} // namespace spincup
