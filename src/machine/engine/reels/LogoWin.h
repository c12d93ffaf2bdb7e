#pragma once

#include "platform/clips/Clip.h"

namespace spincup {

/// A machine's logo. It rests on "logo", and for a big win loops from "win" or freezes on "stop".
class LogoWin : public Clip {
public:
    explicit LogoWin(ClipArt art);

    void playAnim();
    void stopAnim();
    void freezeAnim();

private:
    void followLabels();

    FrameTicker frames_;
};

} // namespace spincup
