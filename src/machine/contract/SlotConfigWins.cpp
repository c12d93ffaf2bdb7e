/*
 * Reads and writes the win table, tests symbols against it and builds columns that show a given
 * win. A win lists the symbols that it asks of single reels; testing and building both look these
 * up through requiredSymbol, where a reel without an entry counts as free. Testing goes from
 * isSpinAWin, which picks one row, through isCombinationAWin to accepts for the single reels.
 * Building draws from copies of the strips, so the configuration is not used up.
 */
#include "machine/contract/SlotConfigWins.h"

#include "machine/contract/Find.h"
#include "machine/contract/Xml.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

SlotConfigWinBonus readBonus(pugi::xml_node bonus)
{
    return {xml::wholeNumber(bonus, "coins"), xml::wholeNumber(bonus, "payout")};
}

// A std_payout of 50 with a payout of 25 shows 50, while payoutFactor still comes from the 25; a
// std_payout of 0 shows 25.
double readShownPayout(pugi::xml_node win)
{
    const double standard = xml::number(win, "std_payout");
    return standard != 0 ? standard : xml::number(win, "payout");
}

bool asksForSymbol(const SlotConfigWinReelVO& reel)
{
    return !reel.symbolId.isEmpty();
}

} // namespace

SlotConfigWinReelVO SlotConfigWinReelVO::newFromXML(pugi::xml_node reel)
{
    return {xml::count(reel, "id"), xml::text(reel, "symbol")};
}

pugi::xml_node SlotConfigWinReelVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node reel = parent.append_child("reel");
    xml::write(reel, "id", id);
    xml::write(reel, "symbol", symbolId);
    return reel;
}

SlotConfigWinVO SlotConfigWinVO::newFromXML(pugi::xml_node win)
{
    return {.id = xml::text(win, "id"),
            .name = xml::text(win, "name"),
            .notification = xml::flag(win, "notification"),
            .wildcardsAllowed = xml::flag(win, "wildcards"),
            .isScatter = xml::flag(win, "scatter"),
            .payoutFactor = xml::count(win, "payout"),
            .freeSpins = xml::count(win, "freeSpins"),
            .bonusGameId = xml::text(win, "bonusGame"),
            .reels = xml::readEach(win, "reel", SlotConfigWinReelVO::newFromXML),
            .sortId = xml::wholeNumber(win, "sortID"),
            .marked = xml::flag(win, "marked"),
            .bigWin = xml::flag(win, "bigWin"),
            .shownPayout = readShownPayout(win),
            .bonuses = xml::readEach(win, "bonus", readBonus)};
}

pugi::xml_node SlotConfigWinVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node win = parent.append_child("win");
    xml::write(win, "id", id);
    xml::write(win, "name", name);
    xml::write(win, "notification", notification);
    if (!isScatter)
        xml::write(win, "wildcards", wildcardsAllowed);
    xml::write(win, "scatter", isScatter);
    xml::write(win, "payout", payoutFactor);
    xml::write(win, "freeSpins", freeSpins);
    xml::write(win, "bonusGame", bonusGameId);
    xml::write(win, "bigWin", bigWin);
    for (const auto& reel : reels) {
        // Reels that may show any symbol are not written. The win keeps its meaning, since
        // requiredSymbol gives the empty text both for a missing reel and for one without a
        // symbol.
        if (asksForSymbol(reel))
            reel.getXML(win);
    }
    return win;
}

const SlotConfigWinReelVO* SlotConfigWinVO::getWinReelFromId(int reelId) const
{
    return findFirst(reels, &SlotConfigWinReelVO::id, reelId);
}

int SlotConfigWinVO::numberOfWinningReels() const
{
    return static_cast<int>(std::ranges::count_if(reels, asksForSymbol));
}

bool SlotConfigWinVO::isCombinationAWin(const QStringList& combination, const SlotConfigReelsVO& strips) const
{
    // Symbols belong to reels by position alone, so a list whose length differs from the number of
    // strips cannot be judged and is no win.
    if (combination.size() != strips.getNumberOfReels()) {
        Logging::debug("SlotConfigWinVO:isCombinationAWin: ERROR invalid combination array (length: ",
                       combination.size(), ")");
        return false;
    }
    for (int reel = 0; reel < combination.size(); ++reel) {
        // Positions count from 0 and reel ids from 1, so position 2 is checked against reel 3. A
        // win that asks for no symbol at all accepts every combination of the right length.
        if (!accepts(combination[reel], reel + 1, strips))
            return false;
    }
    Logging::debug("SlotConfigWinVO:isCombinationAWin: The investigated combination(", combination,
                   ") is a win: '", name, "'");
    return true;
}

ReelColumns SlotConfigWinVO::createWinSpin(const SlotConfigReelsVO& strips, int symbolCount, int row,
                                           const RandomSource& random) const
{
    ReelColumns columns;
    for (int reelId = 1; reelId <= strips.getNumberOfReels(); ++reelId) {
        // The column is added before the strip is looked up, so a missing reel leaves an empty
        // column and those after it keep their positions.
        QStringList& column = columns.emplace_back();
        const SlotConfigReelVO* configured = strips.getReelFromId(reelId);
        if (!configured)
            continue;
        SlotConfigReelVO strip = *configured;
        // Takes the win's symbol off the strip before the other places are drawn; otherwise they
        // could use up its last copy. With symbolCount 3 and row 1 the column is a draw, this
        // symbol and another draw.
        const QString winSymbol = takeWinSymbol(strip, random);
        for (int place = 0; place < symbolCount; ++place)
            column.append(place == row ? winSymbol : strip.getAndRemoveRandomSymbol(random).value_or(""));
    }
    return columns;
}

QString SlotConfigWinVO::requiredSymbol(int reelId) const
{
    const SlotConfigWinReelVO* reel = getWinReelFromId(reelId);
    return reel ? reel->symbolId : QString();
}

bool SlotConfigWinVO::accepts(const QString& symbol, int reelId, const SlotConfigReelsVO& strips) const
{
    const QString required = requiredSymbol(reelId);
    if (required.isEmpty() || symbol == required)
        return true;
    // A wildcard stands in only where the win allows it and this reel's strip lists it; the count
    // left on the strip plays no part.
    const SlotConfigReelVO* strip = wildcardsAllowed ? strips.getReelFromId(reelId) : nullptr;
    const SlotConfigReelSymbolVO* shown = strip ? strip->getSymbolFromId(symbol) : nullptr;
    return shown && shown->isWildCard();
}

QString SlotConfigWinVO::takeWinSymbol(SlotConfigReelVO& strip, const RandomSource& random) const
{
    QString required = requiredSymbol(strip.id);
    if (required.isEmpty())
        return strip.getAndRemoveRandomSymbol(random).value_or("");
    // Removal fails when the strip has no such symbol left. The place then gets the empty text,
    // and the rest of the spin is still built.
    if (strip.removeSymbolFromId(required))
        return required;
    Logging::debug("SlotConfigWinVO.createWinSpin(): ERROR: no symbol '", required, "' on reel ", strip.id);
    return {};
}

SlotConfigWinsVO SlotConfigWinsVO::newFromXML(pugi::xml_node root)
{
    return {xml::readEach(root.child("wins"), "win", SlotConfigWinVO::newFromXML)};
}

pugi::xml_node SlotConfigWinsVO::getXML(pugi::xml_node parent) const
{
    const pugi::xml_node wins = parent.append_child("wins");
    for (const auto& win : table) {
        if (!win.id.isEmpty())
            win.getXML(wins);
    }
    return wins;
}

const SlotConfigWinVO* SlotConfigWinsVO::getWinFromName(const QString& name) const
{
    // The result points into the table, so it holds only while the table is neither changed nor
    // destroyed.
    const SlotConfigWinVO* win = findFirst(table, &SlotConfigWinVO::name, name);
    if (!win)
        Logging::debug("SlotConfigWinsVO.getWinFromName(): Invalid win: ", name);
    return win;
}

const SlotConfigWinVO* SlotConfigWinsVO::getWinFromId(const QString& id) const
{
    const SlotConfigWinVO* win = findFirst(table, &SlotConfigWinVO::id, id);
    if (!win)
        Logging::debug("SlotConfigWinsVO.getWinFromId(): Invalid win: ", id);
    return win;
}

bool SlotConfigWinsVO::isSpinAWin(const ReelColumns& spin, const SlotConfigReelsVO& strips, int row) const
{
    QStringList combination;
    // For a row outside the column, value gives the empty text, which satisfies only a reel of
    // which the win asks no symbol.
    for (const QStringList& column : spin)
        combination.append(column.value(row));
    return std::ranges::any_of(table,
                               [&](const auto& win) { return win.isCombinationAWin(combination, strips); });
}

std::optional<ReelColumns> SlotConfigWinsVO::createSpinFromWin(const QString& winId) const
{
    if (getWinFromId(winId))
        return ReelColumns();
    Logging::debug("SlotConfigWinsVO:createSpinFromWin: Invalid win specified: ", winId);
    return std::nullopt;
}

} // namespace spincup
