/*
 * Registers buttons by id and switches a listed group of them, or all the others, on or off.
 */
#include "machine/engine/controls/ButtonCollection.h"

namespace spincup {

void ButtonCollection::addInit(const QString& id, McButton& button, McButton::ClickHandler onClick,
                               QString soundID, bool isToggle)
{
    button.init(&slotSound_, std::move(onClick), std::move(soundID), isToggle);
    buttons_[id] = &button;
}

void ButtonCollection::destroy()
{
    // The map is emptied before the first button is destroyed, so a second call finds nothing to
    // do.
    for (const auto& [id, button] : std::exchange(buttons_, {})) {
        if (button)
            button->destroy();
    }
}

McButton* ButtonCollection::find(const QString& id) const
{
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

void ButtonCollection::setActive(bool active, const QStringList& ids, bool listed)
{
    for (const auto& [id, button] : buttons_) {
        // With `listed` false the ids are exceptions, so an empty list reaches all registered
        // buttons.
        if (button && ids.contains(id) == listed)
            button->setActive(active);
    }
}

} // namespace spincup
