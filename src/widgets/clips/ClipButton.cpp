#include "widgets/clips/ClipButton.h"

#include "core/AudioController.h"
#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

bool anyId(const QString&)
{
    return true;
}

} // namespace

void ClipButton::registerClass()
{
    ClassRegistry::getInstance().add<ClipButton>(CLASS_NAME);
}

ClipButton::ClipButton(ClipArt art) : Clip(std::move(art))
{
    setMouseEnabled(true);
    setMouseChildren(false);
    pointer_.add(connect(this, &Clip::pointerEntered, this, [this] { setPointerOver(true); }));
    pointer_.add(connect(this, &Clip::pointerLeft, this, [this] { setPointerOver(false); }));
    pointer_.add(connect(this, &Clip::pointerPressed, this, &ClipButton::press));
    pointer_.add(connect(this, &Clip::pointerReleased, this, [this] { setState(OVER_STATE); }));
    pointer_.add(connect(this, &Clip::clicked, this, &ClipButton::click));
    enable();
}

void ClipButton::setButtonText(const QString& text)
{
    buttonText_ = text;
    showText();
}

void ClipButton::init(ClickHandler onClick, const Sound& sound)
{
    onClick_ = std::move(onClick);
    sound_ = sound;
}

void ClipButton::enable()
{
    setButtonMode(true);
    active_ = true;
    setPointerOver(mouseOver_);
}

void ClipButton::disable()
{
    setButtonMode(false);
    active_ = false;
    setState(INACTIVE_STATE);
}

void ClipButton::destroy()
{
    pointer_.clear();
    init({});
}

void ClipButton::setPointerOver(bool over)
{
    mouseOver_ = over;
    setState(over ? OVER_STATE : UP_STATE);
}

void ClipButton::press()
{
    if (active_ && sound_.isValid())
        AudioController::playSound(sound_);
    setState(DOWN_STATE);
}

void ClipButton::click()
{
    if (const ClickHandler handler = onClick_; active_ && handler) // a copy, as it may destroy this button
        handler(*this);
}

void ClipButton::setState(const QString& state)
{
    if (!active_)
        gotoAndStop(UP_STATE);
    gotoAndStop(active_ ? state : INACTIVE_STATE);
    showText();
}

void ClipButton::showText()
{
    if (auto* label = child<TextField>("buttonLabel"))
        label->setText(buttonText_);
}

void ClipButtonCollection::addInit(ClipButton* button, const OptionalText& id,
                                   ClipButton::ClickHandler onClick, const Sound& sound)
{
    if (!button)
        return;
    if (id)
        button->setId(*id);
    button->init(std::move(onClick), sound);
    buttons_[button->id()] = button;
}

void ClipButtonCollection::remove(const QString& id)
{
    const auto entry = buttons_.extract(id);
    if (!entry)
        Logging::error("ClipButtonCollection.remove(): Button not found in buttons2: ", id);
    else if (entry.mapped())
        entry.mapped()->destroy();
}

ClipButton* ClipButtonCollection::find(const QString& id) const
{
    const auto entry = buttons_.find(id);
    return entry == buttons_.end() ? nullptr : entry->second;
}

void ClipButtonCollection::disableAll()
{
    forEach(&ClipButton::disable, anyId);
}

void ClipButtonCollection::enable(const QStringList& ids)
{
    forEach(&ClipButton::enable, [&](const QString& id) { return ids.contains(id); });
}

void ClipButtonCollection::disable(const QStringList& ids)
{
    forEach(&ClipButton::disable, [&](const QString& id) { return ids.contains(id); });
}

void ClipButtonCollection::enableAllExcept(const QStringList& ids)
{
    forEach(&ClipButton::enable, [&](const QString& id) { return !ids.contains(id); });
}

void ClipButtonCollection::destroy()
{
    forEach(&ClipButton::destroy, anyId);
    buttons_.clear();
}

void ClipButtonCollection::forEach(void (ClipButton::*action)(),
                                   const std::function<bool(const QString&)>& isChosen)
{
    for (const auto& [id, button] : buttons_) {
        if (button && isChosen(id))
            std::invoke(action, button.data());
    }
}

} // namespace spincup
