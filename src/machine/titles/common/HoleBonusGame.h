#pragma once

#include "machine/titles/common/HoldingBonusGame.h"

namespace spincup::titles {

/// Nine holes and a figure that sets off for the picked one. The answer shows two seconds after the pick.
class HoleBonusGame : public HoldingBonusGame {
protected:
    struct Names {
        QString game;
        QString winClipClass;
        PickAnimation figure;
    };

    HoleBonusGame(ClipArt art, const Names& names);

private:
    void initPlayField() override;
    void startPick(int fieldId) override;
    void revealHeld(const SlotBonusClickResultVO& result) override;

    QString name_;
};

} // namespace spincup::titles
