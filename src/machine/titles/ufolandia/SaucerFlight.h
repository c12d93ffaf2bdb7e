#pragma once

namespace spincup::titles {

/// The saucer's way along its line, frame by frame: it speeds up, cruises and brakes, and tilts into its
/// motion. It brakes by whole frames, so it may stop a little off its target. x counts from the middle.
class SaucerFlight {
public:
    enum class State { STAY, START, MOVE, STOP, IDLE };

    State state() const { return ufoState_; }
    double x() const { return x_; }
    /// In degrees, clockwise.
    double tilt() const { return tilt_; }

    /// Replaces the move that is under way, and starts from rest.
    void startUfo(double targetX);
    /// Starts towards a place nearby, which `random`, in [0, 1), chooses.
    void wander(double random);
    void idle() { ufoState_ = State::IDLE; }
    /// One frame. A state that is entered acts in the same frame.
    void step();

private:
    void accelerate();
    void cruise();
    void brake();
    bool mustBrake() const { return direction_ * (x_ - ufoTargetX_) + breakDistance_ >= 0; }

    State ufoState_ = State::IDLE;
    double x_ = 0;
    double tilt_ = 0;
    double ufoTargetX_ = 0;
    int direction_ = 1;
    int speed_ = 0;
    /// What speeding up has covered, which is what braking needs.
    int breakDistance_ = 0;
};

} // namespace spincup::titles
