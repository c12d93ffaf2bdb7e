/*
 * Turns a title's configuration into strips, paylines and ranked wins, and then answers from them
 * what a set of stops shows and pays. Each place on a strip carries a bit mask of the line wins
 * that accept it, so judging a payline is a matter of combining one mask per reel. The ranks
 * behind those bits come from `rankWins`, which has to run before any strip is made. Spins and
 * nudges change only the caller's stops.
 */
#include "practice/slots/SlotMachine.h"

#include "machine/contract/Xml.h"
#include "practice/Refusal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace spincup::practice {

namespace {

// One bit of the 64-bit mask in `Place::accepted` for each line win.
constexpr std::size_t MAX_LINE_WINS = 64;
constexpr std::size_t MAX_REELS = ReelSet().size();

void expect(bool condition, const char* otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

/// A configuration only counts its symbols. Each is spread evenly round the strip, out of step with the
/// others, so that a rare symbol never shows twice in one window.
QStringList layOut(const SlotConfigReelVO& reel)
{
    constexpr double PHASE_STEP = 0.618;
    std::multimap<double, QString> byPosition;
    double phase = 0;
    for (const SlotConfigReelSymbolVO& symbol : reel.symbols) {
        // The copies of a symbol lie 1 / count apart on a circle of length 1: two copies at phase
        // 0 land on 0 and 0.5, and a single one at phase 0.618 on 0.618. The map then sorts them
        // into strip order. A count of 0 skips the loop and its division.
        for (int copy = 0; copy < symbol.count; ++copy)
            byPosition.emplace((copy + phase) / symbol.count, symbol.id);
        phase = std::fmod(phase + PHASE_STEP, 1);
    }
    QStringList strip;
    for (const auto& [position, symbol] : byPosition)
        strip.append(symbol);
    return strip;
}

Hit makeHit(const SlotConfigWinVO& win, int payline, int coins)
{
    int credits = win.payoutFactor * coins;
    // An extra is paid for its exact number of coins: a factor of 10 with an extra of 50 for 3
    // coins gives 80 credits at 3 coins, but 20 at 2.
    for (const SlotConfigWinBonus& extra : win.bonuses)
        credits += extra.coins == coins ? extra.payout : 0;
    return {&win, payline, credits, win.freeSpins};
}

} // namespace

// The order of the steps matters: strips need the ranks of the wins, and `readLines` needs the
// number of strips. The ranked lists point into `config_`, so its win table must not change
// afterwards.
SlotMachine::SlotMachine(pugi::xml_node configuration)
    : config_(MachineConfig::newFromXML(configuration)),
      coinSet_(config_.coinsFor(Currency::FUNMON).value_or(CoinSet()))
{
    expect(!coinSet_.values.empty() && coinSet_.max > 0, "it has no coins");
    rankWins();
    const pugi::xml_node bonusGame = configuration.child("bonusGame");
    const QString wild = xml::text(configuration.child("reels"), "wild");
    for (const SlotConfigReelVO& reel : config_.reels.strips)
        strips_.push_back(makeStrip(reel, wild, xml::text(bonusGame, "symbol")));
    expect(!strips_.empty() && strips_.size() <= MAX_REELS, "it needs one to five reels");
    readLines();
    readBonusPrizes(bonusGame);
}

void SlotMachine::rankWins()
{
    for (const SlotConfigWinVO& win : config_.wins.table)
        (win.isScatter ? scatterWins_ : lineWins_).push_back(&win);
    expect(lineWins_.size() <= MAX_LINE_WINS, "it has too many wins");
    const auto worth = [](const SlotConfigWinVO* win) {
        // Free spins only break ties: a factor of 10 without them ranks above a factor of 5 with
        // 20. Full ties stay in the order of the table.
        return std::pair(win->payoutFactor, win->freeSpins);
    };
    std::ranges::stable_sort(lineWins_, std::greater(), worth);
    std::ranges::stable_sort(scatterWins_, std::greater(), worth);
}

SlotMachine::Strip SlotMachine::makeStrip(const SlotConfigReelVO& reel, const QString& wild,
                                          const QString& bonusSymbol) const
{
    std::map<QString, Place> places;
    for (const auto& [id, count] : reel.symbols)
        places[id] = {id, winsAccepting(id, reel.id, wild), id == SymbolId::SCATTER, id == bonusSymbol};
    Strip strip;
    for (const QString& symbol : layOut(reel))
        strip.push_back(places[symbol]);
    // A shorter strip would wrap round and show one place twice in the same window.
    expect(std::ssize(strip) >= ROWS, "a reel has too few symbols");
    return strip;
}

std::uint64_t SlotMachine::winsAccepting(const QString& symbol, int reelId, const QString& wild) const
{
    std::bitset<MAX_LINE_WINS> accepting;
    for (std::size_t rank = 0; rank < lineWins_.size(); ++rank) {
        const SlotConfigWinReelVO* asked = lineWins_[rank]->getWinReelFromId(reelId);
        // A win that asks nothing of this reel accepts any symbol on it, which is how wins over
        // fewer reels leave the others free.
        accepting[rank] = !asked || asked->symbolId.isEmpty() || asked->symbolId == symbol ||
                          (symbol == wild && lineWins_[rank]->wildcardsAllowed);
    }
    return accepting.to_ullong();
}

void SlotMachine::readLines()
{
    expect(!config_.paylines.empty(), "it has no paylines");
    for (const PaylineConfig& payline : config_.paylines) {
        std::vector<int>& rows = lines_.emplace_back();
        for (int reelId = 1; reelId <= reelCount(); ++reelId) {
            // Rows and reel ids count from 1 in the configuration, rows from 0 here.
            rows.push_back(payline.row(reelId) - 1);
            expect(rows.back() >= 0 && rows.back() < ROWS, "a payline leaves the window");
        }
    }
}

void SlotMachine::readBonusPrizes(pugi::xml_node bonusGame)
{
    for (const pugi::xml_node prize : bonusGame.children("prize"))
        std::fill_n(std::back_inserter(bonusPrizes_), xml::count(prize, "fields"), xml::count(prize, "bets"));
    // `Seat::settleBonus` looks for a fresh field for each pick left, so there must be at least as
    // many fields as picks. A title without a bonus game is exempt.
    expect(!bonusGame || std::ssize(bonusPrizes_) >= BONUS_PICKS, "its bonus game has too few fields");
}

Bet SlotMachine::openingBet() const
{
    return {coinSet_.values.front(), coinSet_.max, static_cast<int>(lines_.size())};
}

Bet SlotMachine::checkedBet(AmountVO coinSize, int coins, std::span<const int> viewIds) const
{
    require(std::ranges::count(coinSet_.values, coinSize) > 0, TaskResult::INVALID_AMOUNT);
    require(coins >= std::max(coinSet_.min, 1) && coins <= coinSet_.max, TaskResult::INVALID_AMOUNT);
    require(!viewIds.empty() && viewIds.size() <= lines_.size(), TaskResult::INVALID_PAYLINE);
    // Lines are switched on in the configured order, without gaps: if that order is 1, 2, 3, then
    // 1 and 2 pass, while 1 and 3 are refused.
    for (std::size_t line = 0; line < viewIds.size(); ++line)
        require(config_.paylines[line].viewId.toInt() == viewIds[line], TaskResult::INVALID_PAYLINE);
    return {coinSize, coins, static_cast<int>(viewIds.size())};
}

void SlotMachine::spin(Stops& stops, ReelSet held, Random& random) const
{
    stops.resize(strips_.size());
    for (std::size_t reel = 0; reel < stops.size(); ++reel) {
        if (!held[reel])
            stops[reel] = random.below(strips_[reel].size());
    }
}

void SlotMachine::nudge(Stops& stops, int reel, bool up) const
{
    const auto length = static_cast<int>(strips_[reel].size());
    // Stepping back is done by adding length - 1, which keeps the remainder from going negative:
    // on 20 places, stop 0 goes down to 19, and 19 goes up to 0.
    stops[reel] = (stops[reel] + (up ? 1 : length - 1)) % length;
}

const SlotMachine::Place& SlotMachine::placeAt(const Stops& stops, int reel, int row) const
{
    const Strip& strip = strips_[reel];
    // The strip is a loop: with 20 places and stop 19, row 2 shows place 1.
    return strip[(stops[reel] + row) % strip.size()];
}

ReelColumns SlotMachine::window(const Stops& stops) const
{
    ReelColumns columns(strips_.size());
    for (int reel = 0; reel < reelCount(); ++reel) {
        for (int row = 0; row < ROWS; ++row)
            columns[reel].append(placeAt(stops, reel, row).symbol);
    }
    return columns;
}

std::vector<Hit> SlotMachine::hits(const Stops& stops, const Bet& bet) const
{
    std::vector<Hit> found;
    for (int line = 0; line < bet.lines; ++line) {
        std::uint64_t possible = ~std::uint64_t{0};
        for (int reel = 0; possible && reel < reelCount(); ++reel)
            possible &= placeAt(stops, reel, lines_[line][reel]).accepted;
        // The bits left are the wins that every reel accepts, and the lowest is the best one: 0110
        // and 1100 leave 0100, the win of rank 2. Bits beyond the last win are 0 in each mask, so
        // the index stays within the list.
        if (possible)
            found.push_back(makeHit(*lineWins_[std::countr_zero(possible)], line + 1, bet.coins));
    }
    if (const SlotConfigWinVO* win = scatterWin(stops))
        found.push_back(makeHit(*win, 0, bet.coins));
    return found;
}

int SlotMachine::count(const Stops& stops, bool Place::*kind, ReelSet skipped) const
{
    int found = 0;
    for (int reel = 0; reel < reelCount(); ++reel) {
        for (int row = 0; row < ROWS && !skipped[reel]; ++row)
            found += placeAt(stops, reel, row).*kind ? 1 : 0;
    }
    return found;
}

const SlotConfigWinVO* SlotMachine::scatterWin(const Stops& stops) const
{
    const int scatters = count(stops, &Place::isScatter);
    // The number of reels a scatter win lists is the number of scatters it needs, wherever they
    // show. As the list is best first, the first win that fits is the one to pay.
    const auto best = std::ranges::find_if(
        scatterWins_, [scatters](const SlotConfigWinVO* win) { return std::ssize(win->reels) <= scatters; });
    return best == scatterWins_.end() ? nullptr : *best;
}

int SlotMachine::bonusSymbols(const Stops& stops, ReelSet held) const
{
    // Symbols on a held reel were there before this play and must not fill the bar again.
    return count(stops, &Place::isBonus, held);
}

const SlotConfigWinVO* SlotMachine::smallestFreeSpinWin() const
{
    const SlotConfigWinVO* smallest = nullptr;
    for (const SlotConfigWinVO& win : config_.wins.table) {
        if (win.freeSpins > 0 && (!smallest || win.freeSpins < smallest->freeSpins))
            smallest = &win;
    }
    // Null if the title has no win with free spins. Line and scatter wins both count, and the
    // first of equals is taken.
    return smallest;
}

} // namespace spincup::practice
