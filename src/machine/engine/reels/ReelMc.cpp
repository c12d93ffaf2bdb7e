/*
 * Moves one reel through its states, one step for each frame tick. A spin scrolls the blurred
 * strip in a circle; stopSpin() prepares the strip with the result, which stays hidden until the
 * counters run out, and then both strips follow a table of positions until rest() leaves only the
 * result. init() has to come first, because nearly everything here reads strips_. Spinning,
 * stopping and shaking share one ticker, so starting one of them replaces the other.
 */
#include "machine/engine/reels/ReelMc.h"

#include "machine/engine/sound/SlotSoundCollection.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

/// The entries of the stop table that are left when the strip lands.
constexpr std::size_t STOP_BEFORE_END_ANIM = 12;
constexpr int SHAKE_DISTANCE = 10;

} // namespace

void ReelMc::init(SlotSoundCollection& slotSound, std::shared_ptr<ReelStrips> strips)
{
    slotSound_ = &slotSound;
    strips_ = std::move(strips);
    nuclear(strips_->getStartSymbols());
}

void ReelMc::startSpin(int minNumberOfSpinAnims)
{
    replaceStoppedReel(nullptr);
    // The blurred strip is made for the first spin and then reused; rest() merely hides it.
    if (!blurredReel_)
        blurredReel_ = addChild(strips_->blurredStrip());
    blurredReel_->setVisible(true);
    blurredReel_->setY(-scheduler().random() * strips_->reelLength());
    spinCountDown_ = minNumberOfSpinAnims;
    move(Status::SPINNING);
}

void ReelMc::stopSpin(const QStringList& symbols, int delay)
{
    if (status_ != Status::SPINNING)
        return;
    replaceStoppedReel(strips_->stoppedStrip(symbols));
    stoppedReel_->setVisible(false);
    delayCountDown_ = delay;
    // The ticker is already running, so the status alone changes and the reel scrolls on without a
    // break.
    status_ = Status::GOTRESULT;
}

void ReelMc::nuclear(const QStringList& symbols)
{
    replaceStoppedReel(strips_->stoppedStrip(symbols));
    rest();
}

void ReelMc::shake()
{
    if (!stoppedReel_)
        return;
    // Puts the strip at y = 0, from which advanceShake() tells which way to jump.
    rest();
    move(Status::SHAKING);
}

void ReelMc::stopShaking()
{
    if (status_ == Status::SHAKING)
        rest();
}

void ReelMc::kill()
{
    Logging::debug("ReelMc.kill(): ", name());
    // status_ is left as it was; only the movement ends.
    frames_.stop();
    stop();
}

void ReelMc::destroy()
{
    frames_.stop();
    // With this status a late stopSpin() returns before it touches strips_, which is released
    // below.
    status_ = Status::STOPPED;
    replaceStoppedReel(nullptr);
    removeChild(std::exchange(blurredReel_, nullptr));
    strips_.reset();
}

void ReelMc::move(Status status)
{
    status_ = status;
    frames_.start([this] { advance(); });
}

void ReelMc::rest()
{
    frames_.stop();
    status_ = Status::STOPPED;
    // Callers must make sure that there is a stopped strip.
    stoppedReel_->setY(0);
    stoppedReel_->setVisible(true);
    if (blurredReel_)
        blurredReel_->setVisible(false);
}

void ReelMc::replaceStoppedReel(Owned<SymbolStrip> strip)
{
    if (stoppedReel_)
        removeChild(stoppedReel_);
    stoppedReel_ = addChild(std::move(strip));
}

void ReelMc::advance()
{
    if (status_ == Status::STOPPING)
        advanceStop();
    else if (status_ == Status::SHAKING)
        advanceShake();
    else
        advanceSpin();
}

void ReelMc::advanceSpin()
{
    const double y = blurredReel_->y() + strips_->settings().speed;
    // Jumps back by one reel length when the top of the strip would enter the window: with a
    // length of 1000 and a speed of 30, -10 becomes 20 and then -980.
    blurredReel_->setY(y >= 0 ? y - strips_->reelLength() : y);
    spinCountDown_ = std::max(spinCountDown_ - 1, 0);
    // The delay counts only once the result is there and the minimum spin is over. Delays of 0 and
    // 1 both stop on the first such frame, a delay of 10 on the tenth.
    if (status_ == Status::GOTRESULT && spinCountDown_ == 0 && --delayCountDown_ <= 0)
        initStoppng();
}

void ReelMc::initStoppng()
{
    stoppedReel_->setY(-windowHeight());
    stoppedReel_->setVisible(true);
    stopCountDown_ = strips_->settings().countDownYPositions.size();
    status_ = Status::STOPPING;
}

void ReelMc::advanceStop()
{
    // The table is read from its last entry to its first. It needs at least 13 entries: with fewer
    // the count never equals 12, so `landed` is not emitted and ReelCollection waits on.
    const int y = strips_->settings().countDownYPositions[--stopCountDown_];
    stoppedReel_->setY(y);
    // The blurred strip follows directly below and is pushed out as the result comes in.
    blurredReel_->setY(y + windowHeight());
    if (stopCountDown_ == STOP_BEFORE_END_ANIM)
        Q_EMIT landed();
    else if (stopCountDown_ == 0)
        rest();
}

void ReelMc::advanceShake()
{
    const bool jumpsDown = stoppedReel_->y() == 0;
    stoppedReel_->setY(jumpsDown ? SHAKE_DISTANCE : 0);
    if (jumpsDown) {
        // Stopped first, so that the sound starts over with each jump down.
        slotSound_->stop("shake");
        slotSound_->play("shake");
    }
}

int ReelMc::windowHeight() const
{
    // One row more than is visible: 3 symbols of height 60 give 240.
    return (strips_->settings().visibleSymbols + 1) * strips_->settings().symbolHeight;
}

} // namespace spincup
