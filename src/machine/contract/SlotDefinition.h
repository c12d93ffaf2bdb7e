#pragma once

#include "machine/contract/SlotConfigWins.h"
#include "platform/amf/Record.h"
#include "platform/runtime/Text.h"

#include <memory>

namespace spincup {

/// One slot machine, as a tournament's definition names it.
struct SlotDefinition {
    static constexpr auto ICON_FOLDER = "./download/korvane/common/slots/gfx/lobby/";
    static constexpr auto MODULE_FOLDER = "./download/korvane/common/slots/rkm/";

    int id = 0;
    QString name;
    QString iconName;
    QString description;
    QString moduleUrl;
    QString gfxClassPath;
    double minCoin = 1;
    double maxCoin = 1;
    double maxPayout = 0;
    int jackpotId = 0;
    double jackpotPercent = 0;
    /// The machine's configuration document.
    OptionalText slotConfig;

    /// `iconName` and `moduleUrl` in their folders; none for a name that would lead out of its folder.
    OptionalText iconAddress() const;
    OptionalText moduleAddress() const;

    /// Parsed on the first call that finds a readable `slotConfig`, and never again; null until then.
    std::shared_ptr<const SlotConfigWinsVO> slotConfigWins() const;

    QString toString() const;

    SPINCUP_RECORD(SlotDefinition, id, name, iconName, description, moduleUrl, gfxClassPath, minCoin, maxCoin,
                   maxPayout, jackpotId, jackpotPercent, slotConfig)

private:
    mutable std::shared_ptr<const SlotConfigWinsVO> slotConfigWins_;
};

} // namespace spincup
