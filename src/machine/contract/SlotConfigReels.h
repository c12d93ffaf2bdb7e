#pragma once

#include "platform/runtime/Text.h"

#include <pugixml.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace spincup {

/// The symbol ids that have a fixed meaning.
namespace SymbolId {

inline constexpr auto WILDCARD = "wc";
inline constexpr auto SCATTER = "scatter";
inline constexpr auto BONUS = "bonus";
inline constexpr auto BONUS_SYMBOL = "bonussymbol";

} // namespace SymbolId

/// Gives numbers that are uniform in [0, 1).
using RandomSource = std::function<double()>;

/// A symbol, and how often it is on its strip.
struct SlotConfigReelSymbolVO {
    QString id;
    int count = 0;

    static SlotConfigReelSymbolVO newFromXML(pugi::xml_node symbol);
    /// Like every `getXML`, appends its element to `parent` and returns it.
    pugi::xml_node getXML(pugi::xml_node parent) const;

    bool isWildCard() const { return id == SymbolId::WILDCARD; }
    QString toString() const;
};

/// One reel strip. Draws use its symbols up, so draw from a copy.
struct SlotConfigReelVO {
    /// The reel's number, from 1.
    int id = 0;
    std::vector<SlotConfigReelSymbolVO> symbols;

    static SlotConfigReelVO newFromXML(pugi::xml_node reel);
    pugi::xml_node getXML(pugi::xml_node parent) const;

    std::int64_t getNumberOfSymbols() const;
    const SlotConfigReelSymbolVO* getSymbolFromId(const QString& symbolId) const;
    /// Each symbol covers as many indexes as its count says.
    const SlotConfigReelSymbolVO* getSymbolFromIndex(std::int64_t index) const;

    const SlotConfigReelSymbolVO* removeSymbolFromIndex(std::int64_t index);
    bool removeSymbolFromId(const QString& symbolId);
    /// None once the strip is empty.
    OptionalText getAndRemoveRandomSymbol(const RandomSource& random);

    QString toString() const;

private:
    const SlotConfigReelSymbolVO* removeOne(const SlotConfigReelSymbolVO* symbol);
};

/// The strips of a machine, from the left.
struct SlotConfigReelsVO {
    std::vector<SlotConfigReelVO> strips;

    static SlotConfigReelsVO newFromXML(pugi::xml_node reels);
    pugi::xml_node getXML(pugi::xml_node parent) const;

    const SlotConfigReelVO* getReelFromId(int id) const;
    int getNumberOfReels() const { return static_cast<int>(strips.size()); }
};

} // namespace spincup
