/*
 * Groups buttons that share one sound collection, so that a caller can switch many of them with
 * one call. The enabling and disabling methods all end in `setActive`, which leaves a button alone
 * if it is already in the wanted state.
 */
#pragma once

#include "machine/engine/controls/McButton.h"

#include <map>

namespace spincup {

/// Buttons by id. An id that is not registered is skipped.
class ButtonCollection {
public:
    explicit ButtonCollection(SlotSoundCollection& slotSound) : slotSound_(slotSound) {}

    void addInit(const QString& id, McButton& button, McButton::ClickHandler onClick, QString soundID = {},
                 bool isToggle = false);
    void destroy();

    McButton* find(const QString& id) const;

    void enableAll() { enableAllExcept({}); }
    void disableAll() { disableAllExcept({}); }
    void enable(const QStringList& ids) { setActive(true, ids, true); }
    void disable(const QStringList& ids) { setActive(false, ids, true); }
    void enableAllExcept(const QStringList& ids) { setActive(true, ids, false); }
    void disableAllExcept(const QStringList& ids) { setActive(false, ids, false); }

private:
    void setActive(bool active, const QStringList& ids, bool listed);

    SlotSoundCollection& slotSound_;
    // Weak pointers: the collection does not own its buttons, and an entry turns null when its
    // button is deleted.
    std::map<QString, QPointer<McButton>> buttons_;
};

} // namespace spincup
