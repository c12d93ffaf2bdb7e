#pragma once

#include "core/values/AmountVO.h"
#include "widgets/clips/ClipButton.h"

namespace spincup {

/// The clip of the bonus box, with one frame for each state.
class ClipBonusBox final : public Clip {
    Q_OBJECT

public:
    /// Each is also the number and the label of its frame.
    enum State { BONUS_STATE_READY = 1, BONUS_STATE_PAYOUT, BONUS_STATE_COUNTDOWN };

    static constexpr auto CLASS_NAME = "com.korvane.tourney.ClipBonusBox";

    using Clip::Clip;

    /// `amount` is what the collect button offers.
    void initBonusBox(std::function<void()> onClick, const std::optional<AmountVO>& amount);

    void initButtonView();
    /// Goes on to the countdown when its animation has ended.
    void initPayoutView(AmountVO credited);
    /// The time stays empty until it is next told.
    void initCountdownView();
    void bonusCountdownHandler(double seconds);

private:
    void showState(State state);
    void addButton(const QString& id, const QString& label);
    void onClickLocal();
    void animHandler();
    void write(const QString& field, const QString& text);

    std::function<void()> onClick_;
    QString amountText_;
    ClipButtonCollection buttons_;
    FrameTicker animWatch_;
};

} // namespace spincup
