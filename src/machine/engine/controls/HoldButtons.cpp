/*
 * Lets the player hold reels between spins and moves `status_` along as spins start and end.
 * `getHoldSpin` must run at the start of a spin and `spinDone` at its end, since the one records
 * the hold and the bet that the other and the bet check rely on.
 */
#include "machine/engine/controls/HoldButtons.h"

namespace spincup {

void HoldButtons::init(std::vector<McButton*> mcButtons)
{
    buttons_ = std::move(mcButtons);
    const auto onClick = [this](McButton& button) { buttonPressed(button); };
    for (std::size_t reel = 0; reel < buttons_.size(); ++reel)
        buttonCollection_.addInit(concat("hold", reel), *buttons_[reel], onClick, {}, true);
    updateVisibility();
    reset();
}

void HoldButtons::reset(Status status)
{
    status_ = status;
    disable();
}

std::vector<int> HoldButtons::getHold() const
{
    std::vector<int> hold;
    for (std::size_t reel = 0; reel < buttons_.size(); ++reel) {
        if (buttons_[reel]->toggled())
            hold.push_back(static_cast<int>(reel));
    }
    return hold;
}

std::vector<int> HoldButtons::getHoldSpin(const SlotBet& bet)
{
    lastBet_ = bet;
    std::vector<int> hold = getHold();
    if (!hold.empty())
        status_ = Status::HOLDING;
    // Disabled but not released, so the held buttons stay toggled until `spinDone`.
    buttonCollection_.disableAll();
    return hold;
}

void HoldButtons::spinDone(bool anyWinnings)
{
    winnings_ = anyWinnings;
    // After a spin with held reels the next one sits out; that one ends with SITTING_OUT, which
    // becomes MAY_OFFER again.
    status_ = status_ == Status::HOLDING ? Status::SITTING_OUT : Status::MAY_OFFER;
    releaseAll();
    enable();
}

void HoldButtons::changeCoinSizeOrCoins(const SlotBet& bet)
{
    // Going back to the last spin's bet offers the buttons again, but the earlier holds are gone.
    if (isCoinSizeOrCoinsChanged(bet))
        disable();
    else
        enable();
}

void HoldButtons::enable()
{
    if (status_ == Status::MAY_OFFER && !winnings_)
        buttonCollection_.enableAll();
}

void HoldButtons::disable()
{
    buttonCollection_.disableAll();
    releaseAll();
}

void HoldButtons::setButtonsVisible(bool visible)
{
    buttonsVisible_ = visible;
    updateVisibility();
}

void HoldButtons::tempHide(bool hidden)
{
    hidden_ = hidden;
    updateVisibility();
}

void HoldButtons::buttonPressed(McButton& button)
{
    // The click has already toggled this button. On three reels with two held, pressing the third
    // makes three, so the third is let go again.
    if (getHold().size() == buttons_.size())
        button.setToggled(false);
}

void HoldButtons::releaseAll()
{
    for (McButton* button : buttons_)
        button->setToggled(false);
}

void HoldButtons::updateVisibility()
{
    for (McButton* button : buttons_)
        button->setVisible(buttonsVisible_ && !hidden_);
}

} // namespace spincup
