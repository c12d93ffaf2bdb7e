#pragma once

#include "machine/engine/bonus/BonusGame.h"

namespace spincup::titles {

/// A bonus game that acts a pick out, and may keep the answer back until a release of its own: the end of an
/// animation, a timer, a control. An answer that comes after its release, and a saved state, are revealed at
/// once. The wait ends by itself when the pick is refused or the play field goes.
class HoldingBonusGame : public BonusGame {
public:
    using BonusGame::BonusGame;

protected:
    /// The child that acts a pick out. Its segment for a field is labelled `segment` and the field's number.
    struct PickAnimation {
        QString clip;
        QString segment;
    };

    HoldingBonusGame(ClipArt art, std::optional<PickAnimation> animation)
        : BonusGame(std::move(art)), animation_(std::move(animation))
    {}

    /// Null for a game that has none.
    Clip* animatedClip() const { return animation_ ? child(animation_->clip) : nullptr; }
    void rewindAnimation() const;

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

    /// Plays the field's segment.
    void startPick(int fieldId) override;
    void answerArrived(const SlotBonusClickResultVO& result) override;
    void pickRefused(int fieldId) override;
    void clearPlayField() override;

private:
    std::optional<SlotBonusClickResultVO> endWait();

    std::optional<PickAnimation> animation_;
    bool waitForAnim_ = false;
    std::optional<SlotBonusClickResultVO> resultReceived_;
    Timer animTimer_;
};

} // namespace spincup::titles
