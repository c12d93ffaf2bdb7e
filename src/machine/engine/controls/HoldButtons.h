#pragma once

#include "machine/contract/MachineContract.h"
#include "machine/engine/controls/ButtonCollection.h"

namespace spincup {

/// The hold buttons and their rules: never two spins in a row, never after a win, only on the last spin's
/// bet, and never every reel. A machine without the buttons still remembers its last bet here.
class HoldButtons {
public:
    enum class Status { MAY_OFFER, SITTING_OUT, HOLDING };

    explicit HoldButtons(SlotSoundCollection& slotSound) : buttonCollection_(slotSound) {}

    /// One button for each reel, from the left.
    void init(std::vector<McButton*> mcButtons);
    void destroy() { buttonCollection_.destroy(); }
    void reset(Status status = Status::SITTING_OUT);

    /// The held reels, ascending.
    std::vector<int> getHold() const;
    /// The same, for a spin that is starting with `bet`.
    std::vector<int> getHoldSpin(const SlotBet& bet);
    void spinDone(bool anyWinnings);

    void changeCoinSizeOrCoins(const SlotBet& bet);
    /// True before the first spin.
    bool isCoinSizeOrCoinsChanged(const SlotBet& bet) const { return lastBet_ != bet; }

    /// Enables the buttons if the rules allow holding.
    void enable();
    void disable();

    /// What the host has asked for, whatever `tempHide` says.
    bool buttonsVisible() const { return buttonsVisible_; }
    void setButtonsVisible(bool visible);
    void tempHide(bool hidden);

private:
    void buttonPressed(McButton& button);
    void releaseAll();
    void updateVisibility();

    ButtonCollection buttonCollection_;
    std::vector<McButton*> buttons_;
    std::optional<SlotBet> lastBet_;
    Status status_ = Status::SITTING_OUT;
    bool winnings_ = false;
    bool buttonsVisible_ = false;
    bool hidden_ = false;
};

} // namespace spincup
