#pragma once

#include "machine/titles/common/HoldingBonusGame.h"
#include "machine/titles/ufolandia/SaucerFlight.h"

namespace spincup::titles {

/// Nine buildings under a wandering saucer, which flies to the picked one and zaps its answer out of it.
class UfolandiaBonusGame : public HoldingBonusGame {
public:
    explicit UfolandiaBonusGame(ClipArt art);

private:
    void initPlayField() override;
    void startPick(int fieldId) override;
    void revealHeld(const SlotBonusClickResultVO& result) override;
    void clearPlayField() override;

    void startUfoIdle();
    void fly();
    void animateUfo();

    QPointer<Clip> ufo_;
    /// Where the art has put the saucer, which is the middle of its line.
    double middleX_ = 0;
    SaucerFlight flight_;
    FrameTicker frames_;
    Timer ufoTimer_;
};

} // namespace spincup::titles
