/*
 * Leads a spin or nudge from the bet until the machine is idle again. Spin and doNudge enter
 * SPINNING and ask the server; takeResult or fail enters STOPPING; once the reels stand,
 * lastReelStopped goes on, after a pause for bonus symbols if needed, to PRESENTING or straight to
 * completeSpinProcess. That last step credits the win, returns to IDLE and tells the host. The
 * current result, its coin size, the win held back and the nudge flag are shared by all these
 * steps.
 */
#include "machine/engine/spin/SpinCycle.h"

#include "core/values/SpinFailureCode.h"
#include "machine/engine/MachineParts.h"

namespace spincup {
namespace {

/// What a nudge tops empty automatic spins up to.
constexpr int AUTO_SPINS_AFTER_NUDGE = 9999;

} // namespace

SpinCycle::SpinCycle(MachineParts& parts)
    : parts_(parts), presentation_(parts, [this] { completeSpinProcess(); })
{
    connect(&parts.allReels, &ReelCollection::stopped, this, &SpinCycle::lastReelStopped);
    watch(&parts.model, &MachineModel::turboSpinChanged, this, [&parts] {
        const bool turbo = parts.model.turboSpin();
        parts.allReels.setFramesBeweenReels(turbo ? 5 : 25, turbo ? 5 : 15);
    });
}

// A bet of nothing is only logged, even with free spins left. Otherwise the spin starts if the
// credits cover the bet or a free spin pays for it, and is refused if neither holds.
void SpinCycle::spin()
{
    if (!canStart())
        return;
    parts_.winLoop.stopWinLoop();
    const SlotBet bet = parts_.model.bet();
    if (bet.total().cents <= 0) {
        Logging::error("SlotRootBase:spin(): Config error! (paylines:", bet.payLines.size(),
                       ", coinsize:", bet.coinSize.cents, ", coins:", bet.coins, ")");
    } else if (bet.total() <= parts_.model.credits() || parts_.model.freeSpins() > 0) {
        start(bet);
    } else {
        refuse();
    }
}

void SpinCycle::doNudge(int nudgeReel)
{
    MachineModel& model = parts_.model;
    // The server would nudge the last spin of a batch whose results are still being shown, and its answer
    // would be overwritten by the older ones still to come.
    if (model.nuclearMode())
        return;
    // Ending the last spin calls the host, which may start another or detach itself, so both
    // conditions are tested again afterwards.
    if (!model.spinning())
        settle();
    if (model.spinning() || !parts_.slotServer)
        return;
    // Tells takeResult and fail that the reels are shaking, not spinning.
    nudging_ = true;
    coinSize_ = model.bet().coinSize;
    model.setPhase(SpinPhase::SPINNING);
    parts_.allReels.shake(nudgeReel);
    parts_.holds.reset(HoldButtons::Status::HOLDING);
    parts_.slotServer->nudge(model.bet(), nudgeReel);
}

void SpinCycle::takeResult(SpinResultPtr result)
{
    MachineModel& model = parts_.model;
    // Read before the phase changes below. A result that comes while idle was not asked for: it
    // uses the current coin size and is placed at once.
    const bool reelsSpin = model.phase() == SpinPhase::SPINNING && !nudging_;
    if (model.phase() == SpinPhase::IDLE)
        coinSize_ = model.bet().coinSize;
    result_ = std::move(result);
    holdsSettled_ = false;
    // Here the balance already contains the win. With a balance of 1050 and a payout of 50, the
    // credits show 1000 until completeSpinProcess adds the 50.
    incommingWinAmount_ = parts_.options.winsToCredit ? *result_->payout : AmountVO();
    model.setPhase(SpinPhase::STOPPING);
    model.setCredits(*result_->balance - incommingWinAmount_);
    model.addFreeSpins(result_->freeSpins);
    // A nudge is offered only after a spin without credits or bonus symbols, and not after another
    // nudge.
    model.setAllowNudge(!nudging_ && result_->credits == 0 && !hasBonusSymbols());
    Q_EMIT resultTaken(*result_);
    if (reelsSpin)
        parts_.allReels.stopSpin(result_->reels);
    else
        placeAtOnce();
}

void SpinCycle::fail()
{
    MachineModel& model = parts_.model;
    // Happens even if no spin is waiting for an answer, so that no automatic spin follows the
    // failure.
    model.setAutoSpinOn(false);
    if (model.phase() != SpinPhase::SPINNING || model.released())
        return;
    holdsSettled_ = false;
    model.setPhase(SpinPhase::STOPPING);
    // Spinning reels are stopped without symbols, and their stopped signal leads on. A nudge has
    // to call lastReelStopped itself.
    if (!std::exchange(nudging_, false))
        return parts_.allReels.stopSpin({});
    parts_.allReels.stopShaking();
    model.setNudgeMode(false);
    lastReelStopped();
}

void SpinCycle::rejectResult()
{
    // Read first, because fail changes the phase. After a spin that was asked for, the host hears
    // of the end through completeSpinProcess; otherwise it is told here.
    const bool wasAsked = parts_.model.phase() == SpinPhase::SPINNING;
    fail();
    if (!wasAsked && parts_.slotServer)
        parts_.slotServer->spinDone(nullptr);
}

// Cuts the last spin short: reels that are still stopping get their symbols at once, and a
// presentation is ended. A spin that still waits for its answer is left alone.
void SpinCycle::settle()
{
    const SpinPhase phase = parts_.model.phase();
    if (phase == SpinPhase::STOPPING)
        parts_.allReels.nuclear(result_ ? result_->reels : ReelColumns());
    if (phase == SpinPhase::STOPPING || phase == SpinPhase::PRESENTING)
        completeSpinProcess();
}

// Goes idle without crediting a win or telling the host.
void SpinCycle::abandon()
{
    nudging_ = false;
    parts_.model.setPhase(SpinPhase::IDLE);
}

bool SpinCycle::canStart()
{
    if (!parts_.slotServer) {
        Logging::error("SlotRootBase:spin(): Cannot spin, a slotserver interface is not defined.");
        return false;
    }
    // Ends a presentation that is still running, so that its win is in the credits before the new
    // bet is compared with them.
    if (parts_.model.maySpin())
        settle();
    // Hearing of the last spin's end, the host may have locked or destroyed the machine.
    return parts_.slotServer && parts_.model.maySpin();
}

void SpinCycle::start(const SlotBet& bet)
{
    MachineModel& model = parts_.model;
    // Kept because the count is lowered below, while the server still has to learn how this spin
    // is paid.
    const bool useFreeSpin = model.freeSpins() > 0;
    coinSize_ = bet.coinSize;
    model.setPhase(SpinPhase::SPINNING);
    model.setAllowNudge(false);
    if (useFreeSpin)
        model.addFreeSpins(-1);
    else
        model.setCredits(model.credits() - bet.total());
    Logging::debug("SlotRootBase.spin(): bet=", bet.total(), ", useFreeSpin=", useFreeSpin);
    const std::vector<int> hold = parts_.holds.getHoldSpin(bet);
    // Phase and reels are set going before the server is asked, so an answer from inside that call
    // finds a spin to stop.
    parts_.allReels.startSpin(hold);
    parts_.slotServer->spin(bet, hold, useFreeSpin);
}

void SpinCycle::refuse()
{
    parts_.model.setAutoSpinOn(false);
    // With a bet of 100 and a smallest bet of 20, credits of 50 make the bet too large, and
    // credits of 10 are not enough.
    const bool couldBetLess = parts_.model.credits() >= parts_.bet.smallestBet();
    parts_.slotServer->spinFailure(couldBetLess ? SpinFailureCode::TOO_LARGE_BET
                                                : SpinFailureCode::NOT_ENOUGH_CREDITS);
}

void SpinCycle::placeAtOnce()
{
    MachineModel& model = parts_.model;
    if (std::exchange(nudging_, false)) {
        model.setNudgeMode(false);
        // Spins offered during nudge mode were set to 0 by AutoSpins::grant; they are filled up
        // here.
        if (model.autoSpins() == 0 && model.autoSpinOffered())
            model.setAutoSpins(AUTO_SPINS_AFTER_NUDGE);
    }
    parts_.allReels.nuclear(result_->reels);
    parts_.slotSound.play("reelStop");
    lastReelStopped();
}

void SpinCycle::lastReelStopped()
{
    // In turbo mode the holds are settled as soon as the reels stand, otherwise only at the end of
    // the spin.
    if (parts_.model.turboSpin())
        settleHolds();
    if (!hasBonusSymbols())
        return superLastReelStopped();
    Q_EMIT bonusSymbolsLanded(*result_);
    bonusAnimTimer_.startOnce(parts_.layout.bonusSymbolPause, [this] { superLastReelStopped(); });
}

void SpinCycle::superLastReelStopped()
{
    parts_.showFreeSpins(parts_.model.freeSpins());
    // A failed or losing spin has nothing to present and ends here.
    if (!result_ || (result_->wins.empty() && result_->credits == 0))
        return completeSpinProcess();
    // Winning lines without credits get their final amounts before the presentation starts.
    if (result_->credits == 0)
        showFinalWin();
    parts_.model.setPhase(SpinPhase::PRESENTING);
    presentation_.start(result_, coinSize_);
}

void SpinCycle::completeSpinProcess()
{
    MachineModel& model = parts_.model;
    // The spin may be ended during the bonus pause, and the timer would then complete it a second
    // time.
    bonusAnimTimer_.stop();
    presentation_.finish();
    showFinalWin();
    // The exchange leaves zero behind, so the win is added only once.
    model.setCredits(model.credits() + std::exchange(incommingWinAmount_, {}));
    settleHolds();
    // Only now may the result go, as the amounts and the holds above still read it. The phase is
    // idle before the host is told, so the host can begin a new spin from its call.
    const SpinResultPtr result = std::exchange(result_, nullptr);
    model.setPhase(SpinPhase::IDLE);
    if (parts_.slotServer)
        parts_.slotServer->spinDone(result);
    Q_EMIT completed();
}

void SpinCycle::showFinalWin()
{
    parts_.model.setWinCredits(result_ ? result_->credits : 0);
    parts_.model.setWinAmount(result_ ? *result_->payout : AmountVO());
}

void SpinCycle::settleHolds()
{
    // The empty reels of a failed spin are as little to be held as winning ones.
    if (!std::exchange(holdsSettled_, true))
        parts_.holds.spinDone(!result_ || result_->credits > 0 || parts_.model.freeSpins() > 0 ||
                              hasBonusSymbols());
}

bool SpinCycle::hasBonusSymbols() const
{
    // A layout without a pause treats bonus symbols as absent everywhere: they then prevent
    // neither a nudge nor a hold.
    return result_ && result_->bonusSymbolsWon > 0 && parts_.layout.bonusSymbolPause > 0ms;
}

} // namespace spincup
