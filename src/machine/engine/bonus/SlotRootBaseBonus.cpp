/*
 * Ties the bonus game to the spin cycle, the bonus bar and the paying of wins. A spin result
 * stores the bar count and whether a game is due, the landed symbols are shown off, and the
 * completed spin opens the game. `openGame` marks the bonus as running, and the mark stays until
 * the win has been dealt with and `resumeAfterCountUp` lets the auto spins go on. Two counts are
 * kept for the bar: the current one, and the one it returns to after the game.
 */
#include "machine/engine/bonus/SlotRootBaseBonus.h"

#include <cmath>

namespace spincup {
namespace {

/// The bar is shown full while the symbols that start the game are shown off.
constexpr int BONUS_SYMBOL_TARGET = 5;

} // namespace

SlotRootBaseBonus::SlotRootBaseBonus(ClipArt art, MachineLayout layout)
    : SlotRootBase(std::move(art), std::move(layout)),
      bonusGame_(parts().art.required<BonusGame>("toppanel.bonusgameMC")),
      bonusBar_(parts().art.required<BonusBar>("toppanel.bonusbarMC")),
      countUp_(slotSound(), parts().layout.countUp)
{
    connect(&spinCycle(), &SpinCycle::resultTaken, this, &SlotRootBaseBonus::takeResult);
    connect(&spinCycle(), &SpinCycle::bonusSymbolsLanded, this, &SlotRootBaseBonus::showBonusSymbols);
    connect(&spinCycle(), &SpinCycle::completed, this, &SlotRootBaseBonus::startGameIfDue);
    if (bonusGame_) {
        bonusGame_->attach(slotSound(), parts().model);
        connect(bonusGame_, &BonusGame::finished, this, &SlotRootBaseBonus::addBonusWinToCredits);
    }
}

void SlotRootBaseBonus::init(const MachineConfig& definition, Currency currency, SlotOptions options)
{
    SlotRootBase::init(definition, currency, options);
    if (bonusGame_)
        bonusGame_->setTimings(definition.bonusGame);
}

void SlotRootBaseBonus::destroy()
{
    // With the server pointer cleared first, `openGame` refuses any game asked for while the rest
    // is taken down.
    bonusServer_ = nullptr;
    countUp_.stop();
    if (bonusGame_)
        bonusGame_->destroy();
    SlotRootBase::destroy();
}

void SlotRootBaseBonus::setBonusServer(IBonusServer* bonusServer)
{
    bonusServer_ = bonusServer;
    if (bonusGame_)
        bonusGame_->setBonusServer(bonusServer);
}

void SlotRootBaseBonus::clickResult(const SlotBonusClickResultVO& result)
{
    if (bonusGame_)
        bonusGame_->clickResult(result);
}

void SlotRootBaseBonus::clickError(const QString& message)
{
    if (bonusGame_)
        bonusGame_->clickError(message);
}

void SlotRootBaseBonus::nuclearResult(AmountVO result)
{
    if (bonusGame_)
        bonusGame_->nuclearResult(result);
}

void SlotRootBaseBonus::initBonusGame(const std::optional<SlotBonusClickResultVO>& state)
{
    parts().model.setBonusDue(true);
    // While the reels spin, only the due mark is set. `openGame` also covers a missing game clip,
    // so `bonusGame_` needs no check of its own after it.
    if (!parts().model.spinning() && openGame())
        bonusGame_->initBonusGame(state);
}

void SlotRootBaseBonus::playAndInit()
{
    parts().model.setBonusDue(true);
    Logging::debug("_bonusServer=", bonusServer_ ? "set" : "none");
    if (!openGame())
        return;
    Logging::debug("bonusGame.playAndInit()");
    // The bar returns to 0 after the game unless `setBonusBarCount` brings another count in the
    // meantime.
    barAfterGame_ = 0;
    bonusGame_->playAndInit();
}

void SlotRootBaseBonus::resumeAfterBonusGame()
{
    // Within this class, only this call and a spin result that starts no game clear the due mark.
    parts().model.setBonusDue(false);
    showBarCount(barAfterGame_);
}

/// The host tells the server's count, which is what the bar holds once a game that is open has left: the
/// server emptied the bar when it dealt that game.
void SlotRootBaseBonus::setBonusBarCount(int count)
{
    barAfterGame_ = count;
    showBarCount(count);
}

void SlotRootBaseBonus::showBarCount(int count)
{
    bonusBarCount_ = count;
    displaySymbols(count);
}

void SlotRootBaseBonus::nuclearModeSpinResult(const SpinResultPtr& result)
{
    takeBarCount(*result);
    displaySymbols(bonusBarCount_);
    if (result->startBonusGame && result->nuclearBonusWin && openGame()) {
        // This has to follow `openGame`, which clears the flag for every game it opens.
        wonInBatch_ = true;
        barAfterGame_ = 0;
        // `initBonusGame` resets the game and opens its field, then `nuclearResult` goes straight
        // on to the total, so no pick is waited for.
        bonusGame_->initBonusGame();
        bonusGame_->nuclearResult(*result->nuclearBonusWin);
    }
    SlotRootBase::nuclearModeSpinResult(result);
}

void SlotRootBaseBonus::takeResult(const SlotSpinResultVO& result)
{
    takeBarCount(result);
    parts().model.setBonusDue(result.startBonusGame);
}

void SlotRootBaseBonus::takeBarCount(const SlotSpinResultVO& result)
{
    bonusBarCount_ = result.bonusBarCount;
    barAfterGame_ = result.bonusBarCount;
}

void SlotRootBaseBonus::showBonusSymbols(const SlotSpinResultVO& result)
{
    slotSound().play("bonus");
    displaySymbols(result.startBonusGame ? BONUS_SYMBOL_TARGET : result.bonusBarCount);
    for (int reel = 0; reel < result.numOfReels(); ++reel) {
        for (int row = 0; row < parts().layout.reels.visibleSymbols; ++row) {
            const OptionalText symbol = result.getSymbolName(reel, row);
            if (symbol != SymbolId::BONUS && symbol != SymbolId::BONUS_SYMBOL)
                continue;
            Logging::debug("Bonus symbol (reel, symbol): (", reel, ", ", row, ")");
            parts().allReels.animateSymbol(reel, row, false);
        }
    }
}

void SlotRootBaseBonus::startGameIfDue()
{
    const MachineModel& model = parts().model;
    Logging::debug("SlotRootBaseBonus.completeSpinProcess(): startBonusGame=", model.bonusDue());
    // The running check keeps a spin that completes during a game from opening it a second time.
    if (!model.bonusDue() || model.bonusRunning())
        return;
    // `showBonusSymbols` has shown the bar full, so it goes back to the count from the result
    // before the game opens.
    displaySymbols(bonusBarCount_);
    playAndInit();
}

bool SlotRootBaseBonus::openGame()
{
    // A refusal comes before any change, so the machine's sounds, win loop and marks stay as they
    // were.
    if (!bonusServer_ || !bonusGame_ || parts().model.released())
        return false;
    countUp_.stop();
    slotSound().stop("payoutLoop");
    parts().winLoop.stopWinLoop();
    parts().model.setBonusRunning(true);
    wonInBatch_ = false;
    return true;
}

void SlotRootBaseBonus::displaySymbols(int count)
{
    if (bonusBar_)
        bonusBar_->displaySymbols(count);
}

void SlotRootBaseBonus::addBonusWinToCredits(AmountVO winnings)
{
    // Batch wins are not counted up. `wonInBatch_` still says so when batch play has already been
    // switched off by the time the game leaves.
    const bool isSettled = wonInBatch_ || parts().model.nuclearMode();
    if (parts().options.winsToCredit)
        moneyToSlotResult(winnings);
    else if (!isSettled && std::isfinite(winnings.cents) && winnings.cents >= 1)
        return startCountUpBonusWin(winnings);
    resumeAfterCountUp();
}

void SlotRootBaseBonus::startCountUpBonusWin(AmountVO winnings)
{
    winningsToPayout_ = winnings;
    // The counter runs on whole cents and the last step reports the exact win: 250.7 cents counts
    // towards 250, and the final call sends 250.7.
    countUp_.startCountUpTimer(std::trunc(winnings.cents),
                               std::bind_front(&SlotRootBaseBonus::countUpBonusWin, this),
                               [this] { endCountUpBonusWin(); });
}

void SlotRootBaseBonus::countUpBonusWin(double counted, bool isLast)
{
    if (parts().slotServer)
        parts().slotServer->countUpProgress(isLast ? winningsToPayout_ : AmountVO(counted));
}

void SlotRootBaseBonus::endCountUpBonusWin()
{
    countUp_.finish();
    resumeAfterCountUp();
}

void SlotRootBaseBonus::resumeAfterCountUp()
{
    // The running mark goes first, so that the auto spins no longer find a bonus under way when
    // they are asked to continue.
    parts().model.setBonusRunning(false);
    autoSpins().doAutoSpin();
}

} // namespace spincup
