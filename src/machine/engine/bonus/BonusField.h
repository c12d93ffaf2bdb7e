#pragma once

#include "machine/engine/controls/McButton.h"

#include <map>

namespace spincup {

/// What a win clip sends when its reveal is over, and a title's pick animation when it is.
inline constexpr auto CIRCLE_ANIMATION_HAS_FINISHED = "circleAnimationHasFinished";

/// One field of a bonus game: its button, and the win clip that shows its value once it is revealed.
class BonusField : public QObject {
public:
    /// The win clip, which may be null, is put where the button is. A revealed field's button goes after
    /// `removeDelay`, and stays if there is none.
    BonusField(McButton& fieldButton, Clip* winHolder, std::optional<Milliseconds> removeDelay);

    /// A negative value is not revealed. With `playAnim` the value shows when the win clip has played.
    virtual void setValueAndState(int value, bool playAnim);
    void activateButton(bool active);

    bool isRevealed() const { return winAmount_ >= 0; }
    McButton* button() const { return fieldButton_; }
    Clip* winHolder() const { return winHolder_; }

private:
    void setState();
    void setWinText();

    QPointer<McButton> fieldButton_;
    QPointer<Clip> winHolder_;
    std::optional<Milliseconds> removeDelay_;
    Timer removeTimer_;
    int winAmount_ = -1;
};

/// The fields of a play field, by number.
class BonusFieldCollection {
public:
    void add(int fieldId, std::unique_ptr<BonusField> field) { fields_[fieldId] = std::move(field); }
    void reset() { fields_.clear(); }

    /// Null for a number that has no field.
    BonusField* find(int fieldId) const;
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    void activateAllButtons(bool active);
    /// A number that has no field is skipped.
    void activateButtons(const std::vector<int>& ids, bool active);
    void activateButtonsExcept(const std::vector<int>& ids);
    /// A field that `fieldValues` does not reach is revealed as 0. Only `resultField` may be animated.
    void setAllValuesAndStates(const std::vector<int>& fieldValues, int resultField, bool playWinAmimation);

private:
    std::map<int, std::unique_ptr<BonusField>> fields_;
};

} // namespace spincup
