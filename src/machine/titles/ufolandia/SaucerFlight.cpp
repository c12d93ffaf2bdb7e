#include "machine/titles/ufolandia/SaucerFlight.h"

#include <algorithm>

namespace spincup::titles {
namespace {

constexpr int ACCELERATE = 1;
constexpr int SPEED = 10;
constexpr int ROTATE_SPEED = 2;
constexpr double WANDER_REACH = 250;
constexpr double WANDER_LIMIT = 230;

} // namespace

void SaucerFlight::start(double targetX)
{
    targetX_ = targetX;
    direction_ = targetX > x_ ? 1 : -1;
    speed_ = 0;
    breakDistance_ = 0;
    state_ = State::START;
}

void SaucerFlight::wander(double random)
{
    start(std::clamp(x_ + (2 * random - 1) * WANDER_REACH, -WANDER_LIMIT, WANDER_LIMIT));
}

void SaucerFlight::step()
{
    if (state_ == State::START)
        accelerate();
    if (state_ == State::MOVE)
        cruise();
    if (state_ == State::STOP)
        brake();
    if (state_ == State::STAY)
        tilt_ = 0;
}

void SaucerFlight::accelerate()
{
    tilt_ += direction_ * ROTATE_SPEED;
    speed_ += ACCELERATE;
    x_ += direction_ * speed_;
    breakDistance_ += speed_;
    if (mustBrake())
        state_ = State::STOP;
    else if (speed_ >= SPEED)
        state_ = State::MOVE;
}

void SaucerFlight::cruise()
{
    x_ += direction_ * speed_;
    if (mustBrake())
        state_ = State::STOP;
}

void SaucerFlight::brake()
{
    tilt_ -= direction_ * ROTATE_SPEED;
    speed_ -= ACCELERATE;
    x_ += direction_ * speed_;
    if (speed_ <= 0)
        state_ = State::STAY;
}

} // namespace spincup::titles
