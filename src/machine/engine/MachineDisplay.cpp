/*
 * Writes the model's values into a cabinet's text fields and switches its effects on and off.
 * Construction ties the fields that the layout names and the art has to signals of the model; from
 * then on a change runs an update method, which reads the model afresh. MachineDisplay looks its
 * clips up by path at each use, so absent art makes a call do nothing. The jackpot display stands
 * apart: its caller hands it amounts, and its own timer moves it towards them.
 */
#include "machine/engine/MachineDisplay.h"

#include "machine/engine/reels/LogoWin.h"

namespace spincup {
namespace {

constexpr int PROGRESSIVE_STEPS = 60;

} // namespace

MachineDisplay::MachineDisplay(const MachineArt& art, const MachineLayout& layout, const MachineModel& model)
    : art_(art), layout_(layout), model_(model)
{
    // Connects one field to its signal. An empty path is skipped silently, while a path without a
    // text field is logged once here and never connected. The closing call fills in the present
    // value, since signals report later changes only.
    const auto follow = [this](const QString& path, auto changed, void (MachineDisplay::*update)()) {
        if (path.isEmpty() || !art_.required<TextField>(path))
            return;
        connect(&model_, changed, this, update);
        // Amounts are formatted with the model's decimals setting, so a change of it has to redraw
        // them even when the amount stays the same.
        connect(&model_, &MachineModel::decimalsChanged, this, update);
        (this->*update)();
    };
    const MachineLayout::Fields& fields = layout.fields;
    follow(fields.credits, &MachineModel::creditsChanged, &MachineDisplay::updateCreditsText);
    follow(fields.coinSize, &MachineModel::betChanged, &MachineDisplay::updateCoinTypeText);
    follow(fields.coins, &MachineModel::betChanged, &MachineDisplay::updateBetText);
    follow(fields.lines, &MachineModel::betChanged, &MachineDisplay::updateLinesText);
    follow(fields.totalBet, &MachineModel::betChanged, &MachineDisplay::updateTotalBetText);
    follow(fields.winCredits, &MachineModel::winCreditsChanged, &MachineDisplay::updateWinCreditsText);
    follow(fields.winAmount, &MachineModel::winAmountChanged, &MachineDisplay::updateWinAmountText);

    // Brings the effects to their off state, whatever state the art starts in.
    showFreeSpins(0);
    showNuclearAnim(false);
    showWinAnimation(false);
}

void MachineDisplay::setStatusText(const QString& text)
{
    showField("buttonpanel.statusText", text);
}

void MachineDisplay::setStatusShownWhenMade(bool shownWhenMade)
{
    if (auto* field = art_.optional<TextField>("buttonpanel.statusText"))
        field->setShownWhenMade(shownWhenMade);
}

bool MachineDisplay::showFreeSpins(int count)
{
    setStatusText({});
    if (auto* number = art_.optional<TextField>(layout_.effectsPanel + ".freeSpinNumber")) {
        number->setText(toText(count));
        number->setVisible(count > 0);
    }
    // showEffect() is true whenever the clip exists, even while it is being switched off. The
    // second test turns that into "is showing", so a count of 0 gives false.
    return showEffect("freeSpinAnim", count > 0) && count > 0;
}

bool MachineDisplay::showNuclearAnim(bool on)
{
    return showEffect("nuclearMC", on);
}

void MachineDisplay::showWinAnimation(bool on)
{
    Clip* animation = art_.optional("toppanel.winAnimation");
    // The cast of a null clip is null as well, so absent art falls through both branches. A plain
    // clip is sent back to frame 1 when switched off, not just halted.
    if (auto* logo = dynamic_cast<LogoWin*>(animation))
        on ? logo->playAnim() : logo->stopAnim();
    else if (animation)
        on ? animation->play() : animation->gotoAndStop(1);
}

void MachineDisplay::updateCreditsText()
{
    showField(layout_.fields.credits, model_.format(model_.credits()));
}

void MachineDisplay::updateCoinTypeText()
{
    showField(layout_.fields.coinSize, model_.format(model_.bet().coinSize));
}

void MachineDisplay::updateBetText()
{
    showField(layout_.fields.coins, toText(model_.bet().coins));
}

void MachineDisplay::updateLinesText()
{
    showField(layout_.fields.lines, toText(model_.bet().payLines.size()));
}

void MachineDisplay::updateTotalBetText()
{
    // A copy, so setting its coins to 1 alters the figure shown and leaves the model's bet alone.
    SlotBet bet = model_.bet();
    if (layout_.totalBetPerCoin)
        bet.coins = 1;
    showField(layout_.fields.totalBet, model_.format(bet.total()));
}

void MachineDisplay::updateWinCreditsText()
{
    showField(layout_.fields.winCredits, toText(model_.winCredits()));
}

void MachineDisplay::updateWinAmountText()
{
    showField(layout_.fields.winAmount, model_.format(model_.winAmount()));
}

void MachineDisplay::showField(const QString& path, const QString& text)
{
    if (auto* field = art_.optional<TextField>(path))
        field->setText(text);
}

bool MachineDisplay::showEffect(const QString& name, bool on)
{
    Clip* effect = art_.optional(layout_.effectsPanel + '.' + name);
    if (!effect)
        return false;
    effect->setVisible(on);
    on ? effect->play() : effect->stop();
    return true;
}

ProgressiveDisplay::ProgressiveDisplay(const MachineArt& art) : display_(art.optional("toppanel.progressive"))
{
    if (display_)
        display_->setVisible(false);
}

void ProgressiveDisplay::setProgressive(AmountVO newAmount)
{
    // A current amount of 0 counts as having none yet, so the new one appears without a count-up.
    if (progressiveAmount_.cents == 0)
        return show(newAmount);
    // Starts from the amount now shown, even in the middle of an earlier count-up. From 10.00 to
    // 16.00, for example, the step is 6.00 / 60 = 0.10, added once a second.
    progressiveCountUp_ = (newAmount - progressiveAmount_).divideBy(PROGRESSIVE_STEPS);
    stepsLeft_ = PROGRESSIVE_STEPS;
    progressiveTimer_.startRepeating(1s, [this] { updateProgressive(); });
}

void ProgressiveDisplay::updateProgressive()
{
    show(progressiveAmount_ + progressiveCountUp_);
    if (--stepsLeft_ == 0)
        endProgressive();
}

void ProgressiveDisplay::show(AmountVO amount)
{
    // Stored even when there is no clip to show it, because the next step adds to this value.
    progressiveAmount_ = amount;
    if (auto* value = display_ ? display_->child<TextField>("value") : nullptr) {
        value->setText(amount.toString());
        display_->setVisible(true);
    }
}

} // namespace spincup
