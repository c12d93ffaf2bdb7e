/*
 * Moves a saucer along a line by whole frames. A move runs from START through MOVE to STOP and
 * ends in STAY, and a short one skips MOVE. The distance covered while speeding up is kept,
 * because braking takes about as much.
 */
#include "machine/titles/ufolandia/SaucerFlight.h"

#include <algorithm>

namespace spincup::titles {
namespace {

constexpr int ACCELERATE = 1;
constexpr int SPEED = 10;
constexpr int ROTATE_SPEED = 2;
constexpr double WANDER_REACH = 250;
constexpr double UFO_MAX_X = 230;

} // namespace

void SaucerFlight::startUfo(double targetX)
{
    ufoTargetX_ = targetX;
    direction_ = targetX > x_ ? 1 : -1;
    speed_ = 0;
    breakDistance_ = 0;
    ufoState_ = State::START;
}

void SaucerFlight::wander(double random)
{
    // From x 200, a random of 0.9 aims at 200 + 0.8 * 250 = 400, which is cut to 230.
    startUfo(std::clamp(x_ + (2 * random - 1) * WANDER_REACH, -UFO_MAX_X, UFO_MAX_X));
}

void SaucerFlight::step()
{
    if (ufoState_ == State::START)
        accelerate();
    if (ufoState_ == State::MOVE)
        cruise();
    if (ufoState_ == State::STOP)
        brake();
    // A move that replaced another began with that one's tilt, so braking alone may not level the
    // saucer.
    if (ufoState_ == State::STAY)
        tilt_ = 0;
}

void SaucerFlight::accelerate()
{
    tilt_ += direction_ * ROTATE_SPEED;
    speed_ += ACCELERATE;
    x_ += direction_ * speed_;
    breakDistance_ += speed_;
    // For a target 100 away, ten frames reach x 55 with a break distance of 55, and 110 is enough
    // to brake. The speeds 9 down to 1 then add 45 and end at exactly 100.
    if (mustBrake())
        ufoState_ = State::STOP;
    else if (speed_ >= SPEED)
        ufoState_ = State::MOVE;
}

void SaucerFlight::cruise()
{
    x_ += direction_ * speed_;
    if (mustBrake())
        ufoState_ = State::STOP;
}

void SaucerFlight::brake()
{
    tilt_ -= direction_ * ROTATE_SPEED;
    speed_ -= ACCELERATE;
    x_ += direction_ * speed_;
    if (speed_ <= 0)
        ufoState_ = State::STAY;
}

} // namespace spincup::titles
