/*
 * Keeps an answer back while `waitForAnim_` is set, and reveals it on release. Timer, animation
 * event and direct call all meet in `releaseBonus`, and `endWait` clears every trace of the wait
 * in one place.
 */
#include "machine/titles/common/HoldingBonusGame.h"

#include "platform/runtime/Text.h"

namespace spincup::titles {

void HoldingBonusGame::rewindAnimation() const
{
    if (Clip* clip = animatedClip())
        clip->gotoAndStop(1);
}

void HoldingBonusGame::holdAnswerFor(Milliseconds duration)
{
    holdAnswer();
    animTimer_.startOnce(duration, [this] { releaseBonus(); });
}

void HoldingBonusGame::holdAnswerForAnimation()
{
    holdAnswer();
    addEventListener(CIRCLE_ANIMATION_HAS_FINISHED, this, &HoldingBonusGame::releaseBonus);
}

void HoldingBonusGame::releaseBonus()
{
    // The held answer is taken out before it is shown, so a second release shows nothing. If none
    // has come, only the wait ends.
    if (const auto held = endWait())
        revealHeld(*held);
}

void HoldingBonusGame::startPick(int fieldId)
{
    if (Clip* clip = animatedClip())
        clip->gotoAndPlay(concat(animation_->segment, fieldId));
}

void HoldingBonusGame::answerArrived(const SlotBonusClickResultVO& result)
{
    if (waitForAnim_)
        resultReceived_ = result;
    else
        reveal(result);
}

void HoldingBonusGame::pickRefused(int)
{
    releaseBonus();
    rewindAnimation();
}

void HoldingBonusGame::clearPlayField()
{
    // The answer that `endWait` returns is dropped here, since its field is going.
    endWait();
    BonusGame::clearPlayField();
}

std::optional<SlotBonusClickResultVO> HoldingBonusGame::endWait()
{
    waitForAnim_ = false;
    animTimer_.stop();
    removeEventListener(CIRCLE_ANIMATION_HAS_FINISHED, this, &HoldingBonusGame::releaseBonus);
    return std::exchange(resultReceived_, std::nullopt);
}

} // namespace spincup::titles
