#pragma once

#include "machine/titles/common/HoldingBonusGame.h"

namespace spincup::titles {

/// Nine holes and a figure that sets off for the picked one. The answer shows two seconds after the pick.
class HoleBonusGame : public HoldingBonusGame {
public:
    struct Names {
        QString game;
        QString winClipClass;
        /// The child that has a segment for each hole, labelled `segment` and the hole's number.
        QString figure;
        QString segment;
    };

    HoleBonusGame(ClipArt art, Names names);

private:
    void initPlayField() override;
    void startPick(int fieldId) override;
    void reveal(const SlotBonusClickResultVO& result) override;
    void revealHeld(const SlotBonusClickResultVO& result) override;
    void pickRefused(int fieldId) override;

    void callFigureBack();

    Names names_;
};

} // namespace spincup::titles
