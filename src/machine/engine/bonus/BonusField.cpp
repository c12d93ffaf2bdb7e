/*
 * Keeps a field's button and win clip in step with one number, where a value below zero means
 * closed. `setValueAndState` stores the number, `setState` shows or hides the two clips, and
 * `setWinText` writes the amount at once or when the win clip reports the end of its animation.
 * The collection applies these steps to its fields by number.
 */
#include "machine/engine/bonus/BonusField.h"

#include "platform/clips/Graphics.h"

namespace spincup {

BonusField::BonusField(McButton& fieldButton, Clip* winHolder, std::optional<Milliseconds> removeDelay)
    : fieldButton_(&fieldButton), winHolder_(winHolder), removeDelay_(removeDelay)
{
    if (winHolder_)
        winHolder_->setPosition(fieldButton.position());
    setWinText();
    setState();
}

void BonusField::setValueAndState(int value, bool playAnim)
{
    winAmount_ = value;
    setState();
    if (!playAnim || !winHolder_)
        return setWinText();
    // `setWinText` takes this listener off again, so a later run of the clip does not write
    // through it a second time.
    winHolder_->addEventListener(CIRCLE_ANIMATION_HAS_FINISHED, this, &BonusField::setWinText);
    winHolder_->gotoAndPlay(1);
}

void BonusField::activateButton(bool active)
{
    if (fieldButton_)
        fieldButton_->setActive(active);
}

void BonusField::setState()
{
    if (winHolder_)
        winHolder_->setVisible(isRevealed());
    if (!fieldButton_)
        return;
    // A delay of 0ms hides the button at once. A longer one starts the timer, and further calls
    // while it runs do not push the end back.
    if (!isRevealed() || !removeDelay_)
        fieldButton_->setVisible(true);
    else if (*removeDelay_ == 0ms)
        fieldButton_->setVisible(false);
    else if (!removeTimer_.isRunning())
        removeTimer_.startOnce(*removeDelay_,
                               guarded(fieldButton_, [this] { fieldButton_->setVisible(false); }));
}

void BonusField::setWinText()
{
    if (!winHolder_)
        return;
    winHolder_->removeEventListener(CIRCLE_ANIMATION_HAS_FINISHED, this);
    winHolder_->gotoAndStop("gameFrame");
    if (auto* text = winHolder_->child<TextField>("winAmount"))
        text->setText(isRevealed() ? toText(winAmount_) : QString());
}

BonusField* BonusFieldCollection::find(int fieldId) const
{
    const auto found = fields_.find(fieldId);
    return found == fields_.end() ? nullptr : found->second.get();
}

void BonusFieldCollection::activateAllButtons(bool active)
{
    for (const auto& [fieldId, field] : fields_)
        field->activateButton(active);
}

void BonusFieldCollection::activateButtons(const std::vector<int>& ids, bool active)
{
    for (const int fieldId : ids) {
        if (BonusField* field = find(fieldId))
            field->activateButton(active);
    }
}

void BonusFieldCollection::activateButtonsExcept(const std::vector<int>& ids)
{
    // The order matters: the listed fields are switched off after all have been switched on.
    activateAllButtons(true);
    activateButtons(ids, false);
}

void BonusFieldCollection::setAllValuesAndStates(const std::vector<int>& fieldValues, int resultField,
                                                 bool playWinAmimation)
{
    for (const auto& [fieldId, field] : fields_) {
        // With values {-1, 50}, field 0 stays closed and field 1 opens with 50.
        const int value =
            fieldId < std::ssize(fieldValues) ? fieldValues[static_cast<std::size_t>(fieldId)] : 0;
        field->setValueAndState(value, playWinAmimation && fieldId == resultField);
    }
}

} // namespace spincup
