#pragma once

#include "machine/engine/bonus/BonusGame.h"
#include "machine/titles/r5dustrova/Crosshair.h"

namespace spincup::titles {

/// A shooting gallery of ten targets, with a crosshair for a pointer and a gun that holds the picks.
class DustrovaBonusGame : public BonusGame {
public:
    explicit DustrovaBonusGame(ClipArt art);

private:
    void initPlayField() override;
    void startPick(int fieldId) override;
    void reveal(const SlotBonusClickResultVO& result) override;
    void pickRefused(int fieldId) override;
    void clearPlayField() override;

    int shotsFired() const { return ALLOWED_CLICK_COUNT - picksLeft(); }
    void showBullets();
    void showShotsLeft();

    std::optional<Crosshair> crosshair_;
};

} // namespace spincup::titles
