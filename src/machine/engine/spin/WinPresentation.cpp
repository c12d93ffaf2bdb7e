/*
 * Runs a win from its sound to its count-up as a chain of callbacks. `start` sets off the win loop
 * and the sound, the end of the sound leads to `startCountUp`, and the end of the count calls
 * `onOver_`. `current_` exists just as long as a presentation runs, and the step after the sound
 * is tied to it. `finish` itself does not call `onOver_`.
 */
#include "machine/engine/spin/WinPresentation.h"

#include "machine/engine/MachineParts.h"

namespace spincup {
namespace {

constexpr Milliseconds FREE_SPIN_WAIT = 1200ms;

} // namespace

WinPresentation::WinPresentation(MachineParts& parts, std::function<void()> onOver)
    : parts_(parts), onOver_(std::move(onOver)), countUp_(parts.slotSound, parts.layout.countUp)
{}

void WinPresentation::start(SpinResultPtr result, AmountVO coinSize)
{
    result_ = std::move(result);
    coinSize_ = coinSize;
    // Has to exist before `playWinSound`, which binds its next step to it.
    current_ = std::make_unique<QObject>();
    if (bigWinCheck())
        parts_.display.showWinAnimation(true);
    parts_.winLoop.startWinLoop(result_);
    playWinSound();
}

void WinPresentation::finish()
{
    // Dropping the object cuts off the pending step after the sound, and makes a second `finish`
    // do nothing.
    if (!std::exchange(current_, nullptr))
        return;
    freeSpinTimer_.stop();
    parts_.display.showWinAnimation(false);
    if (result_->credits > 0)
        endCountUpCredits();
}

// The biggest win's own sound comes first, then the general big or small one, then the one for
// free spins.
void WinPresentation::playWinSound()
{
    SlotSoundCollection& sounds = parts_.slotSound;
    const auto next = guarded(current_.get(), [this] { startCountUp(); });
    const QString ownSound = getBiggestWinID();
    const bool played = sounds.play(ownSound, next);
    Logging::debug("WinPresentation.playWinSound(): Biggest win: ", ownSound, ", played=", played);
    if (played)
        return;
    if (const bool isBig = bigWinCheck(); isBig || result_->credits > 0) {
        // A sound that does not play will not report its end, so the next step is taken here.
        if (!sounds.play(isBig ? "bigWin" : "smallWin", next))
            next();
    } else if (result_->freeSpins > 0) {
        sounds.play("freeSpin");
        freeSpinTimer_.startOnce(FREE_SPIN_WAIT, next);
    } else {
        next();
    }
}

QString WinPresentation::getBiggestWinID() const
{
    // A win without a payout counts as 0 cents, and the first of equal wins is taken: of 50, 200
    // and 200 it is the second.
    const auto biggest = std::ranges::max_element(
        result_->wins, {}, [](const SlotWinVO& win) { return win.payout.value_or(AmountVO()).cents; });
    const auto* configured =
        result_->wins.empty() ? nullptr : parts_.config.wins.getWinFromName(biggest->name);
    return configured ? configured->id : QString();
}

bool WinPresentation::bigWinCheck() const
{
    return std::ranges::any_of(result_->wins, [this](const SlotWinVO& win) {
        const SlotConfigWinVO* configured = parts_.config.wins.getWinFromName(win.name);
        return configured && configured->bigWin;
    });
}

void WinPresentation::startCountUp()
{
    if (result_->credits == 0 || (parts_.layout.countsUpForHostOnly && parts_.options.winsToCredit))
        return onOver_();
    parts_.model.setWinCredits(0);
    parts_.model.setWinAmount({});
    countUp_.startCountUpTimer(
        result_->credits, [this](double counted, bool) { countUpCredits(counted); }, onOver_);
}

// The host is told an amount, not credits: 12 credits at a coin size of 25 cents are reported as
// 300 cents.
void WinPresentation::countUpCredits(double counted)
{
    parts_.model.setWinCredits(toInteger(counted));
    if (parts_.slotServer)
        parts_.slotServer->countUpProgress(AmountVO(parts_.model.winCredits() * coinSize_.cents));
}

void WinPresentation::endCountUpCredits()
{
    countUp_.finish();
    if (!parts_.layout.keepsWinLoop)
        parts_.winLoop.stopWinLoop();
}

} // namespace spincup
