/*
 * Drives the glow from one frame counter: frames 1 to 9 rise to 1, frames 10 to 30 fall back to 0.
 */
#include "shell/topmenu/BalanceBox.h"

#include "core/StaticUtils.h"

namespace spincup {

void BalanceBox::updateBalance(std::optional<AmountVO> amount)
{
    const QString formatted = amount ? StaticUtils::formatNumberNoDecimals(*amount) : QString();
    if (formatted == text())
        return;
    // A change during the rise lets it run on; one during the fade starts again from 0.
    const bool glowingUp = ticker_.isRunning() && frame_ < GLOW_FRAMES;
    if (!glowingUp) {
        frame_ = 0;
        setGlow(0);
        ticker_.start([this] { nextFrame(); });
    }
    setText(formatted);
}

void BalanceBox::nextFrame()
{
    const double frame = ++frame_;
    setGlow(frame <= GLOW_FRAMES ? frame / GLOW_FRAMES : 1 - (frame - GLOW_FRAMES) / UNGLOW_FRAMES);
    if (frame_ == GLOW_FRAMES + UNGLOW_FRAMES)
        ticker_.stop();
}

} // namespace spincup
