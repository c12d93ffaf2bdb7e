/*
 * Drives a clip whose three frames show a collect button, a payout animation and a countdown. Each
 * init method first moves the clip to its frame and then fills in the children found there. A
 * click leads to the countdown, and so does the end of the payout animation, which a frame ticker
 * watches for. initBonusBox has to come before initButtonView, because the button's label is the
 * text stored there.
 */
#include "screens/play/lobby/bonus/ClipBonusBox.h"

#include "core/StaticUtils.h"
#include "platform/clips/Graphics.h"
#include "platform/runtime/Logging.h"

namespace spincup {

namespace {

constexpr auto BONUS_BUTTON_ID = "collectButton";
constexpr auto BONUS_ANIMATION_ID = "anim";
constexpr auto BONUS_ANIMATION_NUMBER_ID = "animNumberMC";
constexpr auto BONUS_ANIMATION_NUMBER_TEXTFIELD_ID = "animNumberTF";
constexpr auto BONUS_COUNTDOWN_ID = "bonusCountdown";

} // namespace

void ClipBonusBox::initBonusBox(std::function<void()> onClick, const std::optional<AmountVO>& amount)
{
    onClick_ = std::move(onClick);
    amountText_ = StaticUtils::formatNumberNoDecimals(amount);
}

void ClipBonusBox::initButtonView()
{
    showState(BONUS_STATE_READY);
    addButton(BONUS_BUTTON_ID, amountText_);
}

void ClipBonusBox::initPayoutView(AmountVO credited)
{
    showState(BONUS_STATE_PAYOUT);
    write(
        concat(BONUS_ANIMATION_ID, ".", BONUS_ANIMATION_NUMBER_ID, ".", BONUS_ANIMATION_NUMBER_TEXTFIELD_ID),
        "+" + StaticUtils::formatNumberNoDecimals(credited));
    // Without the animation child there is no end to wait for, so the payout frame stays until
    // another state is asked for.
    if (child(BONUS_ANIMATION_ID))
        animWatch_.start([this] { animHandler(); });
}

void ClipBonusBox::initCountdownView()
{
    showState(BONUS_STATE_COUNTDOWN);
    write(BONUS_COUNTDOWN_ID, {});
}

void ClipBonusBox::bonusCountdownHandler(double seconds)
{
    // A time told while the button or the payout is on show is dropped, not kept for later.
    if (currentFrame() == BONUS_STATE_COUNTDOWN)
        write(BONUS_COUNTDOWN_ID, StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(seconds));
}

/// The collect button is removed only when its frame is left, since a removed button stays deaf and the frame
/// on show keeps it when asked for again (a player left the bonus waiting, and the next one's is due).
void ClipBonusBox::showState(State state)
{
    // Ends the watch on the payout animation, so that a late tick cannot pull the box out of the
    // state asked for now.
    animWatch_.stop();
    if (state != currentFrame() && buttons_.find(BONUS_BUTTON_ID))
        buttons_.remove(BONUS_BUTTON_ID);
    gotoAndStop(QString::number(state));
}

void ClipBonusBox::addButton(const QString& id, const QString& label)
{
    auto* button = child<ClipButton>(id);
    if (!button) {
        Logging::error("ClipBonusBox.addButton(", id, "): Button not found");
        return;
    }
    Logging::debug("ClipBonusBox.addButton(id=", id, ", label=", label, ")");
    button->setButtonText(label);
    buttons_.addInit(button, id, [this](ClipButton&) { onClickLocal(); });
}

void ClipBonusBox::onClickLocal()
{
    // The countdown is shown before the callback runs, so a state that the callback brings about
    // is the one that stays.
    initCountdownView();
    if (onClick_)
        onClick_();
}

void ClipBonusBox::animHandler()
{
    if (const Clip* anim = child(BONUS_ANIMATION_ID); anim && anim->currentLabel() == "ANIM_END")
        initCountdownView();
}

void ClipBonusBox::write(const QString& field, const QString& text)
{
    if (auto* textField = child<TextField>(field))
        textField->setText(text);
}

} // namespace spincup
