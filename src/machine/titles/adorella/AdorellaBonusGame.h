#pragma once

#include "machine/titles/adorella/ArrowFlight.h"
#include "machine/titles/common/HoldingBonusGame.h"

namespace spincup::titles {

/// Nine hearts, and an arrow that aims at the pointer. An answer shows when the arrow has got there.
class AdorellaBonusGame : public HoldingBonusGame {
public:
    explicit AdorellaBonusGame(ClipArt art);

private:
    void initPlayField() override;
    void startPick(int fieldId) override;
    void clearPlayField() override;

    void startArrow(QPointF target);
    /// Only while the arrow is at its place.
    void rotateArrow(QPointF target);
    void animateArrow();

    QPointer<Clip> arrow_;
    QPointF arrowStart_;
    ArrowFlight flight_;
    FrameTicker frames_;
};

} // namespace spincup::titles
