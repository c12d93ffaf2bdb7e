#pragma once

#include "core/values/TopMenuAction.h"
#include "platform/runtime/Text.h"

namespace spincup {

/// A request to navigate, or for another action of the top menu, on its way to the top bar's button row.
struct TopMenuActionEvent {
    static constexpr auto ACTION = "topMenuBarAction";

    TopMenuAction actionType;

    QString toString() const { return concat("TopMenuActionEvent(", ACTION, ", ", actionType, ")"); }
};

} // namespace spincup
