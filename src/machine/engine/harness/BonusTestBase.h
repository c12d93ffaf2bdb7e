#pragma once

#include "machine/contract/MachineContract.h"

namespace spincup {

/// Stands in for the host of a bonus game that runs by itself: three picks of fixed values, answered at once.
class BonusTestBase : public IBonusServer {
public:
    explicit BonusTestBase(IServerSlotBonus& slot);

    void clickBonusField(int fieldId) override;
    void finishBonusGame(const std::optional<SlotBonusClickResultVO>& result) override;

private:
    bool gameEnded() const { return game_.remainingClickCount == 0; }
    void reset();

    IServerSlotBonus& slot_;
    SlotBonusClickResultVO game_;
};

} // namespace spincup
