#include "machine/engine/MachineDisplay.h"

#include "machine/engine/reels/LogoWin.h"

namespace spincup {
namespace {

constexpr int PROGRESSIVE_STEPS = 60;

} // namespace

MachineDisplay::MachineDisplay(const MachineArt& art, const MachineLayout& layout, const MachineModel& model)
    : art_(art), effectsPanel_(layout.effectsPanel)
{
    const MachineLayout::Fields& fields = layout.fields;
    showField(fields.credits, [&model] { return model.format(model.credits()); });
    showField(fields.coinSize, [&model] { return model.format(model.bet().coinSize); });
    showField(fields.coins, [&model] { return toText(model.bet().coins); });
    showField(fields.lines, [&model] { return toText(model.bet().payLines.size()); });
    showField(fields.totalBet, [&model] { return model.format(model.bet().total()); });
    showField(fields.winCredits, [&model] { return toText(model.winCredits()); });
    showField(fields.winAmount, [&model] { return model.format(model.winAmount()); });
    for (const auto changed :
         {&MachineModel::creditsChanged, &MachineModel::betChanged, &MachineModel::winCreditsChanged,
          &MachineModel::winAmountChanged, &MachineModel::decimalsChanged})
        connect(&model, changed, this, &MachineDisplay::updateFields);

    updateFields();
    showFreeSpins(0);
    showNuclearAnim(false);
    showWinAnimation(false);
}

void MachineDisplay::setStatusText(const QString& text)
{
    if (auto* field = art_.optional<TextField>("buttonpanel.statusText"))
        field->setText(text);
}

bool MachineDisplay::showFreeSpins(int count)
{
    setStatusText({});
    if (auto* number = art_.optional<TextField>(effectsPanel_ + ".freeSpinNumber")) {
        number->setText(toText(count));
        number->setVisible(count > 0);
    }
    return showEffect("freeSpinAnim", count > 0) && count > 0;
}

bool MachineDisplay::showNuclearAnim(bool on)
{
    return showEffect("nuclearMC", on);
}

void MachineDisplay::showWinAnimation(bool on)
{
    Clip* animation = art_.optional("toppanel.winAnimation");
    if (auto* logo = dynamic_cast<LogoWin*>(animation))
        on ? logo->playAnim() : logo->stopAnim();
    else if (animation)
        on ? animation->play() : animation->gotoAndStop(1);
}

void MachineDisplay::showField(const QString& path, std::function<QString()> text)
{
    if (!path.isEmpty())
        fields_.emplace_back(art_.required<TextField>(path), std::move(text));
}

bool MachineDisplay::showEffect(const QString& name, bool on)
{
    Clip* effect = art_.optional(effectsPanel_ + '.' + name);
    if (!effect)
        return false;
    effect->setVisible(on);
    on ? effect->play() : effect->stop();
    return true;
}

void MachineDisplay::updateFields()
{
    for (const auto& [field, text] : fields_) {
        if (field)
            field->setText(text());
    }
}

ProgressiveDisplay::ProgressiveDisplay(const MachineArt& art) : display_(art.optional("toppanel.progressive"))
{
    if (display_)
        display_->setVisible(false);
}

void ProgressiveDisplay::setProgressive(AmountVO newAmount)
{
    if (progressiveAmount_.cents == 0)
        return show(newAmount);
    const AmountVO step = (newAmount - progressiveAmount_).divideBy(PROGRESSIVE_STEPS);
    stepsLeft_ = PROGRESSIVE_STEPS;
    progressiveTimer_.startRepeating(1s, [this, step] {
        show(progressiveAmount_ + step);
        if (--stepsLeft_ == 0)
            progressiveTimer_.stop();
    });
}

void ProgressiveDisplay::show(AmountVO amount)
{
    progressiveAmount_ = amount;
    if (auto* value = display_ ? display_->child<TextField>("value") : nullptr) {
        value->setText(amount.toString());
        display_->setVisible(true);
    }
}

} // namespace spincup
