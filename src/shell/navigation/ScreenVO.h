#pragma once

#include "core/values/TopMenuAction.h"

#include <QString>

#include <optional>
#include <vector>

namespace spincup {

/// A page's title and its way back.
struct ScreenVO {
    QString name;
    std::optional<TopMenuAction> backLinkAction;
    /// The page whose title the back button's tooltip names.
    int backLinkIndex = 0;

    bool operator==(const ScreenVO&) const = default;
};

/// One row per page id.
using ScreenTable = std::vector<ScreenVO>;

/// The application's fourteen pages.
ScreenTable makeScreenTable();

/// Null for an id outside the table.
const ScreenVO* getScreen(const ScreenTable& table, int index);

} // namespace spincup
