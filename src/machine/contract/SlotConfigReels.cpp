/*
 * Reads and writes reel strips as XML and draws symbols from them. A strip is a list of symbols
 * with counts, treated as if each symbol were laid out that many times in a row. Draws by index,
 * by id and at random end in removeOne, which lowers a count but leaves the entry in the list.
 */
#include "machine/contract/SlotConfigReels.h"

#include "machine/contract/Find.h"
#include "machine/contract/Xml.h"

namespace spincup {

SlotConfigReelSymbolVO SlotConfigReelSymbolVO::newFromXML(pugi::xml_node symbol)
{
    return {xml::text(symbol, "id"), xml::count(symbol, "count")};
}

pugi::xml_node SlotConfigReelSymbolVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node symbol = parent.append_child("symbol");
    xml::write(symbol, "id", id);
    xml::write(symbol, "count", count);
    return symbol;
}

QString SlotConfigReelSymbolVO::toString() const
{
    return concat("[SlotConfigReelSymbolVO: id=", id, ", count=", count, "]");
}

SlotConfigReelVO SlotConfigReelVO::newFromXML(pugi::xml_node reel)
{
    return {xml::count(reel, "id"), xml::readEach(reel, "symbol", SlotConfigReelSymbolVO::newFromXML)};
}

pugi::xml_node SlotConfigReelVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node reel = parent.append_child("reel");
    xml::write(reel, "id", id);
    for (const auto& symbol : symbols) {
        // Entries with no id or a count of 0 are left out, so symbols that draws have used up
        // vanish from the written strip.
        if (!symbol.id.isEmpty() && symbol.count != 0)
            symbol.getXML(reel);
    }
    return reel;
}

std::int64_t SlotConfigReelVO::getNumberOfSymbols() const
{
    std::int64_t total = 0;
    for (const auto& symbol : symbols)
        total += symbol.count;
    return total;
}

const SlotConfigReelSymbolVO* SlotConfigReelVO::getSymbolFromId(const QString& symbolId) const
{
    return findFirst(symbols, &SlotConfigReelSymbolVO::id, symbolId);
}

const SlotConfigReelSymbolVO* SlotConfigReelVO::getSymbolFromIndex(std::int64_t index) const
{
    for (const auto& symbol : symbols) {
        if (index >= 0 && index < symbol.count)
            return &symbol;
        // Makes the index relative to the next symbol. With counts 3 and 5, index 4 fails the
        // first test, becomes 1 and falls on the second symbol.
        index -= symbol.count;
    }
    return nullptr;
}

const SlotConfigReelSymbolVO* SlotConfigReelVO::removeSymbolFromIndex(std::int64_t index)
{
    return removeOne(getSymbolFromIndex(index));
}

bool SlotConfigReelVO::removeSymbolFromId(const QString& symbolId)
{
    return removeOne(getSymbolFromId(symbolId)) != nullptr;
}

OptionalText SlotConfigReelVO::getAndRemoveRandomSymbol(const RandomSource& random)
{
    // A random number below 1 keeps the place below the total: 0.5 with 8 symbols gives 4. An
    // empty strip gives 0, which no symbol covers, so the result is none.
    const double place = random() * static_cast<double>(getNumberOfSymbols());
    const auto* symbol = removeSymbolFromIndex(toInteger<std::int64_t>(place));
    return symbol ? OptionalText(symbol->id) : std::nullopt;
}

const SlotConfigReelSymbolVO* SlotConfigReelVO::removeOne(const SlotConfigReelSymbolVO* symbol)
{
    // The pointer must lead into this strip's own symbols, because the position is found by
    // pointer subtraction. A used-up entry gives null, so removal can fail for an id that is still
    // listed.
    if (!symbol || symbol->count <= 0)
        return nullptr;
    --symbols[static_cast<std::size_t>(symbol - symbols.data())].count;
    return symbol;
}

QString SlotConfigReelVO::toString() const
{
    return concat("[SlotConfigReelVO: id=", id, ", symbol-count=", getNumberOfSymbols(),
                  ", symbol-list=", symbols, "]");
}

SlotConfigReelsVO SlotConfigReelsVO::newFromXML(pugi::xml_node reels)
{
    return {xml::readEach(reels, "reel", SlotConfigReelVO::newFromXML)};
}

pugi::xml_node SlotConfigReelsVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node reels = parent.append_child("reels");
    for (const auto& strip : strips)
        strip.getXML(reels);
    return reels;
}

const SlotConfigReelVO* SlotConfigReelsVO::getReelFromId(int id) const
{
    return findFirst(strips, &SlotConfigReelVO::id, id);
}

} // namespace spincup
