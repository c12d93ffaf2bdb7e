#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

#include <memory>
#include <vector>

namespace spincup {

/// The numbers by which client and server speak of power-ups.
struct PowerUpIds {
    enum Id { AUTOSPIN = 1, TURBO, NUCLEAR, HOLD, NUDGE, NUDGEUP, MULTISMALL, MULTIBIG };
    enum Status { UNAVAILABLE, AVALIABLE, ACTIVE, COMMING_SOON, HIGHLIGHT };

    /// The most paid spins that one Nuclear fires.
    static constexpr int MAX_NUCLEAR_SPINS = 500;

    static constexpr bool isMultiPower(int id) { return id == MULTISMALL || id == MULTIBIG; }
    static constexpr bool isNudgePower(int id) { return id == NUDGE || id == NUDGEUP; }
};

/// One power-up: an offer of a definition, an entry that the player has bought, or an entry of the catalogue.
struct SpincupPowerUpRpcVO {
    int powerUpID = 0;
    QString name;
    QString image;
    QString description;
    /// In an offer the uses that one purchase brings, in a bought entry the uses left.
    int count = 0;
    int maxBuys = 0;
    /// The price; none in a catalogue entry that has never been on offer.
    std::optional<AmountVO> amount;
    Currency currency;
    /// Means something in the catalogue only.
    int status = PowerUpIds::UNAVAILABLE;

    /// A copy without the catalogue's state.
    SpincupPowerUpRpcVO clone() const;
    QString toString() const;

    SPINCUP_RECORD(SpincupPowerUpRpcVO, powerUpID, name, image, description, count, maxBuys, amount, currency,
                   status)
};

using PowerUpList = std::vector<SpincupPowerUpRpcVO>;

} // namespace spincup
