/*
 * Plays a logo's win animation by checking the frame label on each tick.
 */
#include "machine/engine/reels/LogoWin.h"

namespace spincup {

LogoWin::LogoWin(ClipArt art) : Clip(std::move(art))
{
    stopAnim();
}

void LogoWin::playAnim()
{
    gotoAndPlay("win");
    frames_.start([this] { followLabels(); });
}

void LogoWin::stopAnim()
{
    // The ticker has to stop first: followLabels() would take the label "logo" for the end of a
    // loop and jump back to "win".
    freezeAnim();
    gotoAndStop("logo");
}

void LogoWin::freezeAnim()
{
    frames_.stop();
    stop();
}

void LogoWin::followLabels()
{
    if (currentLabel() == "logo")
        gotoAndPlay("win");
    else if (currentLabel() == "stop")
        freezeAnim();
}

} // namespace spincup
