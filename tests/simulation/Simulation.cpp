#include "simulation/Simulation.h"

#include "core/StaticUtils.h"
#include "machine/engine/SlotRootBase.h"
#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/controls/McButton.h"
#include "platform/clips/Clip.h"
#include "platform/clips/Graphics.h"
#include "platform/device/Device.h"
#include "popups/frame/KVNPopupManager.h"
#include "practice/contest/Entries.h"
#include "practice/players/Accounts.h"
#include "practice/shop/Items.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"
#include "shell/login/SpincupLoginScreen.h"
#include "shell/session/PlayerMessageChain.h"
#include "tournament/lobby/StatusCatchUp.h"
#include "tournament/records/PlayTasks.h"

#include <QMetaEnum>

#include <set>

namespace spincup {

using namespace practice;
using Step = PracticeStore::Step;
using Mishap = PracticeStore::Mishap;

namespace {

constexpr int MOVES = 300;
/// Longer than anything is held up, or waited for.
constexpr Milliseconds CALM = 75s;
constexpr std::array STORE_STEPS{Step::SET_UP, Step::PRODUCTS, Step::PURCHASE, Step::CONSUME, Step::RESTORE};

enum Draw { WORLD, NETWORK, PLAYER, CROWD };

std::unique_ptr<Scheduler> makeClock(Dice& dice)
{
    const auto start =
        SteppedScheduler::DEFAULT_START_MSECS + static_cast<double>(dice.time(0ms, 7 * 24h).count());
    return std::make_unique<SteppedScheduler>(dice.next(), start);
}

const MachineModel* machineModel()
{
    const auto* machine = dynamic_cast<const SlotRootBase*>(tourneyServer().slotGUI());
    return machine ? &machine->model() : nullptr;
}

/// Where the player can pick its fields.
bool showsOpenBonusGame(SpincupModel::Page page)
{
    return page == SpincupModel::SPINCUP_PLAY_SCREEN && machineModel() && machineModel()->inBonusGame();
}

const BonusGame* bonusGameOfMachine()
{
    const auto* machine = dynamic_cast<const Clip*>(tourneyServer().slotGUI());
    return machine ? machine->child<BonusGame>("slotmachineHolder.toppanel.bonusgameMC") : nullptr;
}

bool isInBonusGame()
{
    const BonusGame* game = bonusGameOfMachine();
    return game && game->visible();
}

/// A demand for a newer client stops play on purpose. Only the end of the application takes it away, and
/// here the application goes on after it has been asked to end.
bool demandsUpgrade()
{
    return KVNPopupManager::isTypeOpen(PopupType::UPGRADE_NEEDED_POPUP);
}

/// The frame on which a bar shows that many symbols, as the machine picks it.
std::optional<int> frameOfSymbols(const Clip& bar, int count)
{
    for (int shown = std::min(count, bar.totalFrames()); shown >= 0; --shown) {
        if (const auto frame = bar.frameOf(concat("bonus", shown)))
            return frame;
    }
    return std::nullopt;
}

PlayerId playerId()
{
    return mainModel().playerID().toLongLong();
}

} // namespace

Simulation::Simulation(int seed)
    : dice_(Random(seed).branch(WORLD)), scope_(makeClock(dice_)), app_(drawSetup(seed)),
      network_(ProcessScope::provide<HttpTransport>(std::make_unique<FaultyNetwork>(
          app_.server.backend(), books_, reach_, Dice(Random(seed).branch(NETWORK))))),
      player_(app_, Dice(Random(seed).branch(PLAYER))),
      crowd_(app_.server.backend(), books_, reach_, Dice(Random(seed).branch(CROWD)))
{
    qputenv("ALSOFT_DRIVERS", "none"); // without a device, no sound is unpacked
    countReach();
    QObject::connect(&tourneyServer(), &SpincupServer::activeTourneyChanged, &player_, [this] {
        if (const TourneyPtr& tourney = tourneyServer().activeTourney())
            lastPlayed_ = tourney->tourneyID();
    });
}

ApplicationSetup Simulation::drawSetup(int seed)
{
    ApplicationSetup setup{.size = {640, 450}, .offerId = dice_.chance(0.1) ? 1.0 : 0.0};
    setup.settings["testMode"] = toText(dice_.chance(0.1));
    setup.backend.seed = seed;
    setup.backend.offersEveryTitle = false;
    setup.backend.clock = [this] { return Time(toDelay(scheduler().nowMsecs())) + skew_; };
    return setup;
}

void Simulation::countReach()
{
    const auto count = [this](const auto* sender, auto signal, std::function<QString()> name) {
        QObject::connect(sender, signal, &player_, [=, this] { ++reach_[name()]; });
    };
    const auto withTitle = [](const char* what) {
        return [what] {
            const TourneyPtr& tourney = tourneyServer().activeTourney();
            return concat(what,
                          tourney ? QFileInfo(tourney->definition().slotDef.moduleUrl).baseName() : "none");
        };
    };
    count(&tourneyModel(), &SpincupModel::tourneysUniverseCurrentPageChanged, [] {
        return QMetaEnum::fromType<SpincupModel::Page>().valueToKey(
            tourneyModel().tourneysUniverseCurrentPage());
    });
    count(&tourneyServer(), &SpincupServer::slotSpinDone, withTitle("spins on "));
    count(&tourneyServer(), &SpincupServer::bonusGameFinished, withTitle("bonus games on "));
    count(&app_.mainPM().tourneyDetailsScreenPM, &SpincupDetailsScreenPM::spincupInstanceEnd,
          [] { return "ends"; });
    count(&mainModel(), &MainModel::isLoggedInChanged,
          [] { return mainModel().isLoggedIn() ? "logins" : "logouts"; });
}

void Simulation::run()
{
    for (int move = 0; move < MOVES; ++move) {
        player_.move();
        meddle();
        if (app_.page() == SpincupModel::SPINCUP_PLAY_SCREEN && dice_.chance(isInBonusGame() ? 0.15 : 0.02))
            clearUpBriefly();
    }
    heal();
    lookAtAMachine();
    // A list asked for after a login ends every excuse.
    if (!mainModel().isLoggedIn() || network_.hasLied() || network_.hasServedUnheard() ||
        network_.hasSoldUnheard() || network_.hasLostStatusList()) {
        logIn();
        lookAtAMachine();
    }
    expectNothingBusy();
    if (!mainModel().isLoggedIn() || network_.hasLied()) // its session id may be a lie
        logIn();
    if (!network_.hasLied())
        expectTourneysToBePlayable();
    expectPurchasesCreditedOnce();
    EXPECT_EQ(books_.prizesCredited(), books_.prizesWon());
    reach_["runs with prizes"] += books_.prizesWon() != Books::Sum();
    expectAccountsToAgree();
    expectNoSecretInLog();
}

void Simulation::meddle()
{
    if (app_.page() == SpincupModel::SPINCUP_CASHIER_SCREEN && dice_.chance(0.15))
        troubleStore();
    if (dice_.chance(0.1))
        app_.store.resume();
    if (dynamic_cast<IServerSlotBonus*>(tourneyServer().slotGUI()) && dice_.chance(0.1))
        fillBonusBar();
    if (tourneyServer().activeTourney() && dice_.chance(0.004))
        skipAhead();
    crowd_.mayFill(tourneyServer().activeTourney());
}

void Simulation::troubleStore()
{
    const Step step = dice_.pick(STORE_STEPS);
    const Mishap mishap =
        dice_.pick(std::array{Mishap::FAIL, Mishap::STALL, Mishap::EMPTY, Mishap::CANCEL, Mishap::DECLINE});
    narrate("the store is to have mishap ", static_cast<int>(mishap), " in step ", static_cast<int>(step));
    app_.store.arrange(step, mishap);
}

/// All but the last symbol, or few runs would see a bonus game. The bar fills on the server and on show
/// alike, as if play had filled it: an answer shows the bar only when it lands bonus symbols, so a count that
/// the client has no way to learn would stay off the bar. While a play is out, the bar is left alone, and so
/// it is while the server holds a game open, as after a play whose answer was lost: no play fills the bar
/// before that game is over.
void Simulation::fillBonusBar()
{
    SpincupServer& server = tourneyServer();
    const TourneyPtr& tourney = server.activeTourney();
    auto* machine = dynamic_cast<IServerSlotBonus*>(server.slotGUI());
    if (!tourney || !tourney->playerStatus() || !machine || server.spinInProgress() ||
        server.isReplayingNuclearBatch() || server.powerUps().powerUpPurchaseInProgress() ||
        !machineModel()->isAtRest() || machineModel()->inBonusGame())
        return;
    constexpr int count = Game::BONUS_BAR_LENGTH - 1;
    bool isFilled = false;
    transact([&](World& world) {
        auto entry = Entry::find(world, server.tourneyPlayerID());
        if (!entry || entry->seat.hasOpenBonus())
            return;
        entry->seat.bonusBarCount = count;
        entry->save(world);
        isFilled = true;
    });
    if (!isFilled)
        return;
    server.statusToChange(server.tourneyPlayerID())->setBonusBarCount(count);
    machine->setBonusBarCount(count);
    network_.noteStatusChanged();
}

/// To the last moments of the active tournament. The client learns of it with the next reply.
void Simulation::skipAhead()
{
    transact([this](World& world) {
        if (const auto entry = Entry::find(world, tourneyServer().tourneyPlayerID()))
            skew_ += std::max(0ms, entry->instance.end() - world.now - dice_.time(1s, 30s));
    });
    narrate("the server is ", static_cast<double>(skew_.count()), " ms ahead");
}

void Simulation::transact(const std::function<void(World&)>& work)
{
    app_.server.backend().transact(work);
}

/// A player who leaves a machine would hide that it was stuck, so that is looked for along the way too, and
/// so are the figures.
void Simulation::clearUpBriefly()
{
    if (network_.hasLied())
        return;
    narrate("the weather clears for a while");
    ++reach_["looks at a running machine"];
    network_.setHealed(true);
    expectPlayToGoOn();
    if (settle())
        lookAtTheFigures();
    network_.setHealed(false);
}

void Simulation::heal()
{
    narrate("the weather clears");
    network_.setHealed(true);
    for (const Step step : STORE_STEPS)
        app_.store.arrange(step, Mishap::NONE);
    app_.store.resume();
    player_.wait(CALM);
    app_.closePopups();
}

RunningApplication& Simulation::calmApplication()
{
    network_.setHealed(true);
    return app_;
}

void Simulation::expectPlayToGoOn()
{
    const int spins = reach_[SpincupSpinRequest::requestName];
    bool isSpent = false;
    const QObject listener;
    QObject::connect(&tourneyServer(), &SpincupServer::slotSpinFailure, &listener,
                     [&] { isSpent = showsServersCredits(); });
    EXPECT_TRUE(pressOnUntil([&] {
        return reach_[SpincupSpinRequest::requestName] > spins || isSpent ||
               !tourneyServer().activeTourney() || demandsUpgrade();
    })) << "The player cannot get to a spin";
}

/// A player who is not at a machine goes back to one whose tournament still runs, looks at it once the
/// weather has settled, and plays on.
void Simulation::lookAtAMachine()
{
    if (network_.hasLied())
        return;
    goBackToAMachine();
    if (app_.page() != SpincupModel::SPINCUP_PLAY_SCREEN)
        return;
    if (settle())
        lookAtTheFigures();
    expectPlayToGoOn();
}

/// By way of My Tourneys: to the tournament played last if it has a while to run, else to the one with the
/// most time left.
void Simulation::goBackToAMachine()
{
    const auto isRunning = [](const TourneyPtr& tourney) {
        return tourney && tourney->playerStatus() && !tourney->tourneyEnded() &&
               tourney->getRemainingTime() > 0;
    };
    if (app_.page() == SpincupModel::SPINCUP_PLAY_SCREEN && isRunning(tourneyServer().activeTourney()))
        return;
    if (!mainModel().isLoggedIn() || demandsUpgrade())
        return;
    narrate("the player goes back to a machine");
    app_.closePopups();
    app_.navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    SpincupPlayLobbyScreenPM& lobby = app_.mainPM().tourneyPlayLobbyScreenPM;
    lobby.setSelectedTabId(SpincupPlayLobbyScreenPM::MY_TAB);
    player_.wait(1s);
    TourneyPtr chosen;
    for (const TourneyPtr& tourney : lobby.tourneyList().items()) {
        const bool isLast = tourney->tourneyID() == lastPlayed_ && tourney->getRemainingTime() > 60'000;
        if (isRunning(tourney) &&
            (isLast || !chosen || tourney->getRemainingTime() > chosen->getRemainingTime()))
            chosen = tourney;
        if (chosen && isLast)
            break;
    }
    if (!chosen) {
        ++reach_["ends with no running tournament to go back to"];
        return;
    }
    ++reach_["goes back to a machine"];
    tourneyServer().setActiveTourney(chosen);
    app_.navigateTo(SpincupModel::SPINCUP_DETAILS_SCREEN);
    pressOnUntil([this] { return app_.page() == SpincupModel::SPINCUP_PLAY_SCREEN && machineModel(); });
}

/// Until all that went out in bad weather is over and the client has had the time to ask how things stand
/// after it; then until nothing is on its way and the machine rests.
bool Simulation::settle()
{
    const auto waitUntil = [this](const std::function<bool()>& condition, Milliseconds limit) {
        for (; limit > 0ms && !condition(); limit -= 100ms)
            player_.wait(100ms);
        return condition();
    };
    if (!waitUntil([this] { return network_.isQuiet(); }, CALM))
        return false;
    player_.wait(2 * StatusCatchUp::LONGEST_DELAY);
    // A Nuclear batch of a few hundred results takes a while to show.
    if (waitUntil([this] { return network_.isQuiet() && isMachineAtRest(); }, CALM))
        return true;
    ++reach_[tourneyServer().activeTourney() ? "machines that do not settle"
                                             : "tournaments that end before their machine settles"];
    return false;
}

/// Nothing under way on the machine of a registration, and it shows nothing that is still to come. A bonus
/// game that waits for a pick is at rest too.
bool Simulation::isMachineAtRest() const
{
    const TourneyPtr& tourney = tourneyServer().activeTourney();
    const MachineModel* machine = machineModel();
    return tourney && tourney->playerStatus() && machine && machine->isAtRest() && !machine->nuclearMode() &&
           !tourneyServer().spinInProgress() && !tourneyServer().powerUps().powerUpPurchaseInProgress();
}

/// A reply that was under way when the weather cleared keeps its fate, and may lie.
void Simulation::lookAtTheFigures()
{
    if (network_.hasLied())
        return;
    expectTopBarAsShown();
    if (!network_.hasServedUnheard())
        expectServersFigures();
}

/// A machine at rest shows what the server holds, even if answers were lost on the way: nothing is out then,
/// and every lost answer has been caught up.
void Simulation::expectServersFigures()
{
    pullAHandleThatHoldsAPick();
    pickWhereAnAnswerWasLost();
    pullAHandleThatHoldsAPick(); // the pick's answer may wait behind it too
    const TourneyPtr& tourney = tourneyServer().activeTourney();
    if (!isMachineAtRest() || tourney->getRemainingTime() <= 0)
        return;
    const auto status = tourney->playerStatus();
    std::optional<Entry> entry;
    transact([&](World& world) { entry = Entry::find(world, status->tourneyPlayerID()); });
    ASSERT_TRUE(entry) << "The registration on show is unknown to the server";
    const Seat& seat = entry->seat;
    narrate("the player looks at the machine of registration ", status->tourneyPlayerID());
    ++reach_["credits and scores compared with the server's"];
    const AmountVO score = app_.mainPM().tourneyDetailsScreenPM.winbox().amount();
    const std::array shown{status->balance().cents, tourneyServer().slotGUI()->getCredits().cents,
                           status->winnings().cents, score.cents};
    const std::array held{seat.balance.cents, seat.balance.cents, seat.winnings.cents, seat.winnings.cents};
    EXPECT_EQ(shown, held) << "status credits, machine credits, status score, score bar";
    if (!network_.hasSoldUnheard())
        expectServersPowerUps(*status, *entry);
    expectServersBonus(*status, seat);
}

/// A game may keep a pick's answer back until the player works a control of its own, such as a handle to
/// pull, and shows the pick only then. The machine waits for the player there, as for a pick.
void Simulation::pullAHandleThatHoldsAPick()
{
    const auto handle = [] {
        const BonusGame* game =
            machineModel() && machineModel()->inBonusGame() ? bonusGameOfMachine() : nullptr;
        const auto* control = game ? game->child<McButton>("handle") : nullptr;
        return control && control->isActive() ? control : nullptr;
    };
    if (!handle())
        return;
    narrate("the player pulls the handle of the bonus game");
    ++reach_["bonus games whose handle is pulled before comparing"];
    for (int move = 0; move < 10 && handle(); ++move)
        player_.pullHandle();
}

/// A pick whose answer was lost is given back on the machine, though the server may have made it, and a game
/// whose last answers were lost waits for a pick that the server has no more of. The answer to the next pick
/// holds the game as the server has it, so the figures agree once the player has made it.
void Simulation::pickWhereAnAnswerWasLost()
{
    int picksLeftOnServer = 0;
    transact([&](World& world) {
        const auto entry = Entry::find(world, tourneyServer().tourneyPlayerID());
        picksLeftOnServer = entry && entry->seat.hasOpenBonus() ? entry->seat.bonus->picksLeft() : 0;
    });
    const auto shownPicksLeft = [] {
        const BonusGame* game = bonusGameOfMachine();
        return machineModel() && machineModel()->inBonusGame() && game ? std::optional(game->picksLeft())
                                                                       : std::nullopt;
    };
    const std::optional<int> shown = shownPicksLeft();
    if (!shown || *shown <= picksLeftOnServer)
        return;
    narrate("the player picks in a game that the server has picked further");
    ++reach_["bonus games picked on after a lost answer"];
    for (int move = 0; move < 30 && shownPicksLeft() == shown; ++move)
        player_.pick();
    player_.wait(10s);
}

/// Each power-up shows as the statuses of the server would rebuild it: in force if the server holds it, else
/// on offer if the tournament sells it. A Nuclear or a nudge in force is set going only by its purchase on a
/// machine: one that the server holds may still be on offer, and is then given without charge. The status
/// holds an entry with uses left for each power-up in force, with the uses of its offer; a used one may stay
/// with none left, and a multiplier bought again gives its older entries the new one's uses.
void Simulation::expectServersPowerUps(const SpincupPlayerStatusVO& status, const Entry& entry)
{
    ++reach_["power-ups compared with the server's"];
    const PowerUpList& offers = entry.instance.definition().availablePowerUps;
    const SpincupPowerUpDefinitions& catalogue = tourneyServer().powerUps();
    const auto isOnOfferUnset = [&](int id) {
        return SpincupPowerUpDefinitions::needsMachine(id) &&
               catalogue.getPower(id)->status == PowerUpIds::AVALIABLE;
    };
    QStringList shown, held;
    for (int id = PowerUpIds::AUTOSPIN; id <= PowerUpIds::MULTIBIG; ++id) {
        shown.append(concat(SpincupPowerUpDefinitions::getName(id), " ", catalogue.getPower(id)->status));
        const bool isOffered = std::ranges::find(offers, id, &SpincupPowerUpRpcVO::powerUpID) != offers.end();
        int expected = isOffered ? PowerUpIds::AVALIABLE : PowerUpIds::UNAVAILABLE;
        if (entry.seat.has(id) && !isOnOfferUnset(id))
            expected = PowerUpIds::ACTIVE;
        held.append(concat(SpincupPowerUpDefinitions::getName(id), " ", expected));
    }
    QStringList shownUses, heldUses;
    for (const SpincupPowerUpRpcVO& bought : status.powerUps()) {
        const QString uses = concat(SpincupPowerUpDefinitions::getName(bought.powerUpID), " ", bought.count);
        if (bought.count > 0 && !isOnOfferUnset(bought.powerUpID) &&
            !(PowerUpIds::isMultiPower(bought.powerUpID) && shownUses.contains(uses)))
            shownUses.append(uses);
    }
    for (const SpincupPowerUpRpcVO& offer : offers) {
        if (entry.seat.has(offer.powerUpID) && !isOnOfferUnset(offer.powerUpID))
            heldUses.append(concat(SpincupPowerUpDefinitions::getName(offer.powerUpID), " ", offer.count));
    }
    shownUses.sort();
    heldUses.sort();
    EXPECT_EQ(shown, held) << "each power-up's state";
    EXPECT_EQ(shownUses, heldUses) << "the status's power-ups with uses left";
}

/// The bar shows the server's symbols, and the machine the server's open bonus game, if there is one, with
/// its fields as far as they have been picked.
void Simulation::expectServersBonus(const SpincupPlayerStatusVO& status, const Seat& seat)
{
    const auto* machine = dynamic_cast<const Clip*>(tourneyServer().slotGUI());
    const Clip* bar = machine->child("slotmachineHolder.toppanel.bonusbarMC");
    const auto* game = machine->child<BonusGame>("slotmachineHolder.toppanel.bonusgameMC");
    if (!bar || !game)
        return;
    ++reach_["bonus bars compared with the server's"];
    EXPECT_EQ(std::pair(status.bonusBarCount(), std::optional(bar->currentFrame())),
              std::pair(seat.bonusBarCount, frameOfSymbols(*bar, seat.bonusBarCount)))
        << "status bonus bar count, frame of the bar";

    const bool isOpen = seat.hasOpenBonus();
    EXPECT_EQ(machineModel()->inBonusGame(), isOpen) << "whether a bonus game is open";
    if (!isOpen || !machineModel()->inBonusGame())
        return;
    ++reach_["open bonus games compared with the server's"];
    const SlotBonusClickResultVO view = seat.bonus->view();
    QStringList shown, held;
    for (const auto& [fieldId, field] : game->fields()) {
        const auto* text = field->winHolder() ? field->winHolder()->child<TextField>("winAmount") : nullptr;
        const int value = fieldId < std::ssize(view.fieldValues) ? view.fieldValues[fieldId] : -1;
        // A title may show a pick that won nothing as no pick, as richento's markets do.
        const bool isShownAsPicked = value > 0 || (value == 0 && field->isRevealed());
        shown.append(field->isRevealed() ? (text ? text->text() : "revealed") : "");
        held.append(isShownAsPicked ? (text ? toText(value) : "revealed") : "");
    }
    shown.append(concat("picks left ", game->picksLeft()));
    held.append(concat("picks left ", view.remainingClickCount));
    EXPECT_EQ(shown, held) << "the fields of the bonus game, and the picks left";
}

bool Simulation::showsServersCredits()
{
    bool agrees = false;
    transact([&](World& world) {
        const auto entry = Entry::find(world, tourneyServer().tourneyPlayerID());
        agrees = entry && entry->seat.balance == tourneyServer().slotGUI()->getCredits();
    });
    return agrees;
}

bool Simulation::pressOnUntil(const std::function<bool()>& condition)
{
    constexpr int patience = 200;
    // In test mode, buttons scale the view out of the window, and a failed social login leaves a report on
    // top.
    app_.window.mainView().fitTo(app_.window.size());
    for (auto reports = app_.stage.findAll("socialFailureBox").size(); reports > 0; --reports)
        app_.stage.doubleClick("socialFailureBox");
    for (int move = 0; move < patience && !condition(); ++move)
        player_.pressOn();
    return condition();
}

void Simulation::expectNothingBusy()
{
    const auto busyFlags = [this] {
        const std::pair<const char*, bool> flags[] = {
            {"login", app_.mainPM().tourneyLoginScreenPM.busyFlag()},
            {"login screen", app_.container().tourneyLoginScreen().busyFlag()},
            {"spin", tourneyServer().spinInProgress()},
            {"power-up", tourneyServer().powerUps().powerUpPurchaseInProgress()},
            {"achievement bonus", tourneyModel().achievementBonusRequested()},
            {"cashier", app_.mainPM().tourneyCashierScreenPM.isWaitingToOpen()},
            // The host may think a spin over while the machine still waits for it.
            {"machine", machineModel() && !machineModel()->isAtRest()},
            // A game that waits for a player who is looking at another page is not stuck.
            {"bonus game", showsOpenBonusGame(app_.page())},
        };
        QStringList set;
        for (const auto& [name, isSet] : flags) {
            if (isSet)
                set.append(name);
        }
        return set;
    };
    // Automatic spins rest only briefly, and a bonus game ends once its fields have been picked. Free spins
    // that wait for a game which the player left for the details are not stuck: the player goes back to it.
    // A run of free spins rests only at its end, and is not stuck while it counts down.
    std::optional<int> freeSpinsLeft;
    for (int look = 0; look < 1000 && !busyFlags().isEmpty(); ++look) {
        if (const MachineModel* machine = machineModel(); machine && machine->freeSpins() != freeSpinsLeft) {
            freeSpinsLeft = machine->freeSpins();
            look = 0;
        }
        if (app_.page() == SpincupModel::SPINCUP_DETAILS_SCREEN && machineModel() &&
            machineModel()->inBonusGame())
            app_.navigateTo(SpincupModel::SPINCUP_PLAY_SCREEN);
        if (showsOpenBonusGame(app_.page()))
            player_.pick();
        else
            player_.wait(100ms);
    }
    EXPECT_THAT(busyFlags(), testing::IsEmpty());
}

void Simulation::logIn()
{
    narrate("the player logs in again");
    app_.closePopups();
    app_.navigateTo(SpincupModel::SPINCUP_LOGIN_SCREEN);
    app_.container().tourneyLoginScreen().logout();
    app_.mainPM().tourneyLoginScreenPM.login(std::nullopt);
    player_.wait(2s);
    EXPECT_TRUE(mainModel().isLoggedIn());
    // A login after another is greeted by the next poll for messages, whose end may lead to another page.
    player_.wait(PlayerMessageChain::POLL_PERIOD);
    app_.closePopups();
}

/// The lobby has its list, and the entry that was paid for last, if it still runs, can be played.
void Simulation::expectTourneysToBePlayable()
{
    narrate("the player goes to the lobby");
    app_.closePopups();
    app_.navigateTo(SpincupModel::SPINCUP_MAIN_LOBBY_SCREEN);
    app_.navigateTo(SpincupModel::SPINCUP_PLAY_LOBBY_SCREEN);
    player_.wait(SpincupList::DEFAULT_T_LIST_UPDATE_TIMER_DELAY_SECS + 1s);
    app_.closePopups();
    ASSERT_THAT(tourneyServer().tourneys().tourneyList().items(), testing::Not(testing::IsEmpty()));
    if (!network_.hasServedUnheard() && !network_.hasLostStatusList())
        expectMyTourneysAsServers();

    std::vector<Entry> entries;
    transact([&](World& world) { entries = Entry::running(world, playerId()); });
    if (entries.empty())
        return;
    books_.record(Books::OTHER, [this] {
        transact([](World& world) {
            for (const Money money : {cash(10'000), gold(100)})
                credit(world, playerId(), money);
        });
    });
    expectAccountsToAgree();
    const TourneyPtr tourney = tourneyServer().findTourney(entries.back().instance.wireId());
    ASSERT_TRUE(tourney) << "A tournament that was paid for is not listed";
    tourneyServer().setActiveTourney(tourney);
    app_.navigateTo(SpincupModel::SPINCUP_DETAILS_SCREEN);
    expectPlayToGoOn();
}

/// My Tourneys lists the registrations that the server holds in running instances, each with the server's
/// credits and score, which its details show. The statuses are asked for at a login and after a lost answer;
/// in between, the answers to the player's own requests keep them, so they agree without a read. A list that
/// is lost is not asked for again, and an instance in its last seconds may be gone from either side.
void Simulation::expectMyTourneysAsServers()
{
    constexpr Milliseconds endsSoon = 2s;
    SpincupPlayLobbyScreenPM& lobby = app_.mainPM().tourneyPlayLobbyScreenPM;
    lobby.setSelectedTabId(SpincupPlayLobbyScreenPM::MY_TAB);
    std::map<double, std::pair<double, double>> shown, held;
    std::set<double> ending;
    for (const TourneyPtr& tourney : lobby.tourneyList().items()) {
        if (const auto& status = tourney->playerStatus()) {
            shown[tourney->tourneyID()] = {status->balance().cents, status->winnings().cents};
            if (tourney->getRemainingTime() <= endsSoon.count())
                ending.insert(tourney->tourneyID());
        }
    }
    transact([&](World& world) {
        for (const Entry& entry : Entry::running(world, playerId())) {
            held[entry.instance.wireId()] = {entry.seat.balance.cents, entry.seat.winnings.cents};
            if (entry.instance.end() - world.now <= endsSoon)
                ending.insert(entry.instance.wireId());
        }
    });
    // The client counts the time left by its estimate of the server's clock, which may be off by a fraction
    // of a second, so an instance that either side sees in its last seconds is left out of both.
    for (const double id : ending) {
        shown.erase(id);
        held.erase(id);
    }
    reach_["My Tourneys rows compared with the server's"] += static_cast<int>(held.size());
    EXPECT_EQ(shown, held) << "by tournament id: credits and score";
}

/// The first visit to the cashier after a login finishes one purchase, which the store may have let go of
/// already.
void Simulation::expectPurchasesCreditedOnce()
{
    for (auto visits = app_.store.sales().size(); visits > 0 && !app_.store.owned().empty(); --visits) {
        narrate("the player goes to the cashier");
        const auto owned = app_.store.owned().size();
        logIn();
        app_.closePopups();
        app_.navigateTo(SpincupModel::SPINCUP_CASHIER_SCREEN);
        pressOnUntil([&] { return app_.store.owned().size() < owned; });
    }
    EXPECT_TRUE(app_.store.owned().empty()) << "A purchase is not recovered";
    Books::Sum sold;
    for (const QString& item : app_.store.sales())
        sold.add(findItem(item).value().money);
    reach_["store sales"] += static_cast<int>(app_.store.sales().size());
    EXPECT_EQ(books_.purchasesCredited(), sold);
}

void Simulation::expectAccountsToAgree()
{
    app_.closePopups();
    app_.navigateTo(SpincupModel::SPINCUP_HELP_SCREEN);
    player_.wait(1s);
    expectTopBarAsShown();
    for (const Currency currency : {Currency::CASH, Currency::GOLD}) {
        AmountVO before, after;
        transact([&](World& world) { before = balanceOf(world, playerId(), currency); });
        GetAccountEvent(currency).dispatch();
        player_.wait(500ms);
        transact([&](World& world) { after = balanceOf(world, playerId(), currency); });
        // A tournament may be settled just then.
        EXPECT_THAT(mainModel().accounts()->getAccount(currency)->balance().cents,
                    testing::AnyOf(before.cents, after.cents));
        // Prizes and bonuses reach the accounts on the server alone, and the client reads them once it is
        // told of them, so the top bar is compared after a read.
        BalanceBox* box =
            currency == Currency::CASH ? app_.container().cashBox() : app_.container().goldBox();
        ++reach_["top-bar balances compared after a read"];
        EXPECT_THAT(box->text(), testing::AnyOf(StaticUtils::formatNumberNoDecimals(before),
                                                StaticUtils::formatNumberNoDecimals(after)))
            << "the top bar's " << qPrintable(currency.label());
    }
}

/// The top bar shows the server's balances wherever the client has heard of all that changed them: what it
/// charges for itself, and anything else by a read since.
void Simulation::expectTopBarAsShown()
{
    if (!mainModel().isLoggedIn())
        return;
    for (const Currency currency : {Currency::CASH, Currency::GOLD}) {
        if (!network_.hasHeardAccount(playerId(), currency))
            continue;
        AmountVO held;
        transact([&](World& world) { held = balanceOf(world, playerId(), currency); });
        const auto account = mainModel().accounts()->getAccount(currency);
        const BalanceBox* box =
            currency == Currency::CASH ? app_.container().cashBox() : app_.container().goldBox();
        narrate("the player looks at the top bar's ", currency.label(), ": ", box->text(),
                " of the server's ", held);
        ++reach_["top-bar balances compared as shown"];
        EXPECT_EQ(std::pair(account ? account->balance().cents : -1, box->text()),
                  std::pair(held.cents, StaticUtils::formatNumberNoDecimals(held)))
            << "the top bar's " << qPrintable(currency.label()) << ", as its account and as shown";
    }
}

void Simulation::expectNoSecretInLog()
{
    std::set<QString> secrets = network_.secrets();
    secrets.insert({PracticeStandIn::SECRET, ApplicationInfo::getInstance().uniqueDeviceId()});
    const QString text = log().join('\n');
    for (const QString& secret : secrets) {
        if (text.contains(secret))
            ADD_FAILURE() << "A secret is logged: " << qPrintable(log().filter(secret).value(0));
    }
}

} // namespace spincup
