#pragma once

#include "machine/engine/bonus/BonusGame.h"

namespace spincup::titles {

/// A bonus game that keeps the answer to a pick back until a release of its own: the end of an animation,
/// a timer, a control. An answer that comes after its release, and a saved state, are revealed at once.
/// The wait ends by itself when the pick is refused or the play field goes.
class HoldingBonusGame : public BonusGame {
public:
    using BonusGame::BonusGame;

protected:
    // `startPick` begins the wait with one of these three.

    /// Until the title calls `releaseBonus`.
    void holdAnswer() { waitForAnim_ = true; }
    void holdAnswerFor(Milliseconds duration);
    /// Until a child sends "circleAnimationHasFinished" to the game.
    void holdAnswerForAnimation();

    /// Ends the wait, and reveals the answer if it has come. A control that the player can work again
    /// calls this only while `holdsAnswer`.
    void releaseBonus();
    /// An answer that has been held is released; one that has not goes straight to `reveal`.
    virtual void revealHeld(const SlotBonusClickResultVO& result) { reveal(result); }

    bool awaitsRelease() const { return waitForAnim_; }
    bool holdsAnswer() const { return resultReceived_.has_value(); }

    void answerArrived(const SlotBonusClickResultVO& result) override;
    void pickRefused(int fieldId) override;
    void clearPlayField() override;

private:
    std::optional<SlotBonusClickResultVO> endWait();

    bool waitForAnim_ = false;
    std::optional<SlotBonusClickResultVO> resultReceived_;
    Timer animTimer_;
};

} // namespace spincup::titles
