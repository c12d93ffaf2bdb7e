/*
 * Flies a saucer over a bonus field, frame by frame. It wanders until a pick gives it a target,
 * and on arrival asks for the held answer. Revealing stops the frames for the zap, and a timer
 * sends the saucer wandering again. SaucerFlight counts x from the middle, so middleX_ converts
 * both ways.
 */
#include "machine/titles/ufolandia/UfolandiaBonusGame.h"

#include "platform/runtime/Logging.h"

namespace spincup::titles {
namespace {

constexpr Milliseconds ZAP_PAUSE = 1000ms;

} // namespace

UfolandiaBonusGame::UfolandiaBonusGame(ClipArt art) : HoldingBonusGame(std::move(art))
{
    settings.fieldCount = 9;
    settings.winClipClass = "com.korvane.reelkit.r5ufolandia.BonuswinMC";
}

void UfolandiaBonusGame::initPlayField()
{
    HoldingBonusGame::initPlayField();
    ufo_ = child("ufo");
    middleX_ = ufo_ ? ufo_->x() : 0;
    flight_ = {};
    startUfoIdle();
}

void UfolandiaBonusGame::startPick(int fieldId)
{
    holdAnswer();
    // With the middle at 400, a building at 320 is a target of -80.
    flight_.startUfo(getBonusButtonObject(fieldId)->x() - middleX_);
    fly();
}

void UfolandiaBonusGame::revealHeld(const SlotBonusClickResultVO& result)
{
    if (ufo_)
        ufo_->gotoAndStop("zap");
    // The saucer hangs still during the zap until the timer starts the frames again.
    frames_.stop();
    ufoTimer_.startOnce(ZAP_PAUSE, [this] { startUfoIdle(); });
    reveal(result);
}

void UfolandiaBonusGame::clearPlayField()
{
    frames_.stop();
    // A pending timer would otherwise set the saucer flying over a cleared field.
    ufoTimer_.stop();
    HoldingBonusGame::clearPlayField();
}

void UfolandiaBonusGame::startUfoIdle()
{
    if (ufo_)
        ufo_->gotoAndStop(1);
    flight_.idle();
    fly();
}

void UfolandiaBonusGame::fly()
{
    frames_.start([this] { animateUfo(); });
}

void UfolandiaBonusGame::animateUfo()
{
    using enum SaucerFlight::State;
    flight_.step();
    Logging::debug("UfolandiaBonusGame.animateUfo(): state=", static_cast<int>(flight_.state()),
                   " x=", flight_.x());
    if (ufo_) {
        ufo_->setX(middleX_ + flight_.x());
        ufo_->setRotation(flight_.tilt());
    }
    // Reached after a wander as well as after a pick. Leaving STAY first keeps the next frame from
    // releasing again. If the answer is not there yet, the saucer wanders on and asks again at its
    // next stop.
    if (flight_.state() == STAY) {
        flight_.idle();
        releaseBonus();
    }
    // If the release has led to a zap, the frames are stopped and no new flight may begin.
    if (flight_.state() == IDLE && frames_.isRunning())
        flight_.wander(scheduler().random());
}

} // namespace spincup::titles
