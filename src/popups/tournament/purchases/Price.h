#pragma once

#include "popups/tournament/content/PopupContent.h"

namespace spincup {

/// What a purchase costs, as far as that is known.
struct Price {
    std::optional<AmountVO> amount;
    std::optional<Currency> currency;

    /// Whether the player's account covers it; never, if it is unknown. A missing account is opened.
    bool checkBalance() const;
    PopupLine costLine() const;
};

} // namespace spincup
