/*
 * Finds the bar's frame by counting down from the wanted number, capped at the frame count, to the
 * first label that exists.
 */
#include "machine/engine/bonus/BonusBar.h"

#include "platform/runtime/Text.h"

namespace spincup {

BonusBar::BonusBar(ClipArt art) : Clip(std::move(art))
{
    stop();
}

void BonusBar::displaySymbols(int count)
{
    for (int shown = std::min(count, totalFrames()); shown >= 0; --shown) {
        if (const auto frame = frameOf(concat("bonus", shown)))
            return gotoAndStop(*frame);
    }
}

} // namespace spincup
