/*
 * Runs the life of one slot machine movie, from loading to removal. load() clears the former
 * machine and starts the loader; the movie arrives later, and initSlot() starts it once all
 * conditions hold. Because the play screen and the arrival both call initSlot(), their order does
 * not matter. While the machine runs, the server object holds pointers to it, and delayed calls
 * hang on delayedCalls_; unload() undoes both before it lets go of the movie.
 */
#include "screens/play/game/MachineHost.h"

#include "core/ExecuteDelayed.h"
#include "platform/clips/Graphics.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"
#include "screens/play/active/TourneyWinnings.h"
#include "tournament/model/SpincupModel.h"

#include <QQuickWindow>

namespace spincup {
namespace {

constexpr Milliseconds PLACEMENT_DELAY = 1s;
constexpr Milliseconds AUTO_SPIN_DELAY = 3s;
// Added to the container's height in fit(), so a larger value stretches the machine further below
// its container.
constexpr int FIVE_REEL_OVERHANG = 50;
constexpr int OTHER_OVERHANG = 30;

constexpr SlotOptions TOURNEY_OPTIONS{.winsToCredit = false, .enableAutospin = false, .enableRebuy = false};

} // namespace

// The container may come before or after the movie: fit() does nothing until both are there.
void MachineHost::setSlotMovieContainer(QQuickItem* container)
{
    slotMovieContainer_ = container;
    connect(container, &QQuickItem::widthChanged, this, &MachineHost::fit);
    connect(container, &QQuickItem::heightChanged, this, &MachineHost::fit);
}

void MachineHost::load(TourneyPtr tourney, const OptionalText& address)
{
    unload();
    tourney_ = std::move(tourney);
    if (!tourney_)
        return;
    const SlotDefinition& slotDef = tourney_->definition().slotDef;
    // Set before the checks below, because failed() writes it to the log. Without a resolved
    // address the definition's own one is named there.
    address_ = address.value_or(slotDef.moduleUrl);
    config_ = MachineConfig::parse(slotDef.slotConfig.value_or(""));
    if (!address)
        return failed("the name leads out of the machines' folder");
    if (!config_)
        return failed("its configuration cannot be read");
    setOverhang(config_->hasFiveReels() ? FIVE_REEL_OVERHANG : OTHER_OVERHANG);
    machineMovieLoader_.load(QUrl(*address), std::bind_front(&MachineHost::arrived, this),
                             std::bind_front(&MachineHost::failed, this));
}

void MachineHost::arrived(Owned<Clip> movie)
{
    movie_ = std::move(movie);
    // Reading the movie and starting the machine each take a good part of a frame, so they take a turn each.
    scheduler().post(this, [this] { initSlot(); });
}

// Shared by the loader and the checks in this class. The flag stays set until unload() clears it.
void MachineHost::failed(const QString& reason)
{
    Logging::error("SpincupPlayScreen:initSlot(): ERROR could not load ", address_, ": ", reason);
    setLoadFailed(true);
}

// Safe to call repeatedly: it returns without effect until the play page shows, the movie is there
// and the player has a status, and again once the machine runs.
void MachineHost::initSlot()
{
    const bool isOnShow = tourneyModel().tourneysUniverseCurrentPage() == SpincupModel::SPINCUP_PLAY_SCREEN;
    if (!isOnShow || slotInitialized_ || !movie_ || !tourney_->playerStatus())
        return;
    // A movie can load well and still not implement the machine interface; that is reported as a
    // failed load.
    auto* machine = dynamic_cast<IServerSlot*>(movie_.get());
    if (!machine)
        return failed("the movie is no machine");
    movie_->setParentItem(slotMovieContainer_);
    fit();
    // Must exist before start(), which may hang the delayed autospin on it.
    delayedCalls_ = std::make_unique<QObject>();
    start(*machine, *tourney_->playerStatus());
    setSlotInitialized(true);
    executeDelayed(PLACEMENT_DELAY, delayedCalls_.get(), [this] { placeSlot(); });
    prepareMachineArt();
}

/// A popup may hide the machine when it starts. Its pictures are made meanwhile, so that the frame that
/// reveals it need not wait for them; but only after the next frame, which is the popup's own.
void MachineHost::prepareMachineArt()
{
    // The guarded pointer turns null if the movie is destroyed before the frame arrives.
    const auto prepare = [movie = QPointer<Clip>(movie_.get())] {
        if (movie && movie->window()) // a page that has been left is out of the window
            prepareShownPictures(*movie);
    };
    // Without a window there is no frame to wait for, so the function runs at once and finds
    // nothing to prepare.
    if (QQuickWindow* window = movie_->window())
        connect(window, &QQuickWindow::frameSwapped, delayedCalls_.get(), prepare, Qt::SingleShotConnection);
    else
        prepare();
}

// Links machine and server in both directions, then hands over the player's saved state: balance,
// winnings, bonus progress and power-ups. config_ must be set, which holds because load() stops
// before loading a movie if it could not be parsed.
void MachineHost::start(IServerSlot& machine, const SpincupPlayerStatusVO& status)
{
    machine.setSlotServer(&tourneyServer());
    tourneyServer().setSlotGUI(&machine);
    machine.setProperty(SlotProperty::DECIMALS, "false");
    machine.init(*config_, Currency::DEFAULT, TOURNEY_OPTIONS);
    machine.moneyToSlotResult(status.balance());
    // Bonus support is an optional second interface of the same movie; machines without it skip
    // this step.
    if (auto* bonusMachine = dynamic_cast<IServerSlotBonus*>(&machine))
        initBonusGame(*bonusMachine, status);
    winbox_.setAmount(status.winnings());
    initPowerUps(machine, status.powerUps());
}

void MachineHost::initBonusGame(IServerSlotBonus& machine, const SpincupPlayerStatusVO& status)
{
    machine.setBonusServer(&tourneyServer());
    tourneyServer().setSlotBonusGUI(&machine);
    machine.setBonusBarCount(status.bonusBarCount());
    // An unfinished bonus game is resumed after the server knows the machine's bonus side.
    if (const auto saved = status.bonusGameState())
        tourneyServer().resumeBonusGame(*saved);
}

void MachineHost::initPowerUps(IServerSlot& machine, const PowerUpList& owned)
{
    for (const SpincupPowerUpRpcVO& powerUp : owned) {
        // The call refers to the machine directly. Tying it to delayedCalls_ lets unload() drop it
        // before the machine goes, for instance when the player leaves within the 3 seconds.
        if (powerUp.powerUpID == PowerUpIds::AUTOSPIN)
            executeDelayed(AUTO_SPIN_DELAY, delayedCalls_.get(),
                           [&machine, spins = powerUp.count] { machine.autoSpinResult(spins); });
        else if (powerUp.powerUpID == PowerUpIds::TURBO)
            machine.setProperty(SlotProperty::TURBO_SPIN, "true");
        else if (powerUp.powerUpID == PowerUpIds::HOLD)
            machine.setProperty(SlotProperty::HOLD_BUTTONS, "true");
    }
}

// Runs one second after the start; the container may have been destroyed by then, which its
// guarded pointer shows.
void MachineHost::placeSlot()
{
    if (!slotMovieContainer_)
        return;
    Logging::debug(config_->hasFiveReels() ? "placing 5reel slot with height : "
                                           : "placing 3reel slot with height : ",
                   slotMovieContainer_->height() + overhang_);
    Logging::debug("placeRebuyHandler");
    tourneyServer().autoRebuyHandler().placeRelativeTo(slotMovieContainer_);
}

// Width and height are scaled separately. With five reels, a container of 755 by 673 gives a scale
// of 1 both ways, since 673 + 50 = 723; a width of 1510 gives 2 across.
void MachineHost::fit()
{
    if (movie_ && slotMovieContainer_)
        movie_->setScale(slotMovieContainer_->width() / SLOT_DEF_WIDTH,
                         (slotMovieContainer_->height() + overhang_) / SLOT_DEF_HEIGHT);
}

// Does nothing before the first tournament. The order matters: the loader is stopped so that no
// movie arrives late, then the delayed calls go, then the machine is detached from the server, and
// last the movie is taken out of the scene and released.
void MachineHost::unload()
{
    if (!tourney_)
        return;
    machineMovieLoader_.cancel();
    delayedCalls_.reset();
    resetSlot();
    if (const Owned<Clip> movie = std::move(movie_))
        movie->setParentItem(nullptr);
    setLoadFailed(false);
}

// Needs movie_ still in place, since it calls destroy() on it. It also runs when no movie ever
// arrived; the cast of a null pointer then gives null and a line is logged.
void MachineHost::resetSlot()
{
    if (!slotInitialized_)
        Logging::debug("SpincupPlayScreen:resetSlot(): Getting gui ref.");
    setSlotInitialized(false);
    // The server must drop its pointers before the machine they lead to is destroyed.
    tourneyServer().setSlotGUI(nullptr);
    tourneyServer().setSlotBonusGUI(nullptr);
    if (auto* machine = dynamic_cast<IServerSlot*>(movie_.get()))
        machine->destroy();
    else
        Logging::debug("SpincupPlayScreen:resetSlot(): Invalid gui ref.");
}

} // namespace spincup
