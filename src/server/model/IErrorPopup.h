#pragma once

#include "core/values/ExternalMessageOption.h"

#include <QString>

#include <optional>

namespace spincup {

/// The one popup through which server errors and transport faults reach the player.
class IErrorPopup {
public:
    static constexpr auto DEFAULT_FAULT_TEXT = "Sorry!\n\nThe connection to the servers was lost.\n"
                                               "If this continues or has caused problems, \n"
                                               "please click OK to reload the application!";

    virtual ~IErrorPopup() = default;

    /// An empty `text` stands for the default error text.
    virtual void show(const QString& supportCode, std::optional<ExternalMessageOption> reloadOption = {},
                      const QString& text = {}, bool showCancel = false) = 0;

    void showConnectionLost(const QString& supportCode)
    {
        show(supportCode, ExternalMessageOption::RELOAD_OPTION_BROWSER, DEFAULT_FAULT_TEXT, true);
    }
};

} // namespace spincup
