#pragma once

#include "core/values/Products.h"

#include <functional>

namespace spincup {

/// The popups that a session opens. Fetched with `ProcessScope::find`.
class IPlayerPopups {
public:
    /// Where the player asked to go at the end of the messages.
    static constexpr int MAIN_LOBBY = 0;
    static constexpr int TUTORIAL = 1;

    virtual ~IPlayerPopups() = default;

    /// Shows the main model's messages one by one, taking each from the list.
    virtual void openPlayerMessages(std::function<void(int target, bool refresh)> complete) = 0;
    virtual void openSpecialOffer(const FbCreditGameCurrencyProductVO& offer) = 0;
    virtual void openChangeNickname(std::function<void(const QString& nickname)> login) = 0;
};

} // namespace spincup
