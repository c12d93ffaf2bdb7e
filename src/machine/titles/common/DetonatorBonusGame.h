#pragma once

#include "machine/titles/common/HoldingBonusGame.h"

namespace spincup::titles {

/// A pick sets the child "detonator" off, and its figure "gangster" steps on by a frame with every reveal.
class DetonatorBonusGame : public HoldingBonusGame {
protected:
    DetonatorBonusGame(ClipArt art, QString segment)
        : HoldingBonusGame(std::move(art), PickAnimation{.clip = "detonator", .segment = std::move(segment)})
    {}

    void initPlayField() override;
    void reveal(const SlotBonusClickResultVO& result) override;

private:
    void showPrizes(int count);

    int prizeCounter_ = 0;
};

} // namespace spincup::titles
