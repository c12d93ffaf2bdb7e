/*
 * Stands in for a game server by playing back spin results read from an XML definition. The
 * constructor sets the slot up and tells it of money, and `parseXML` fills the list of results.
 * Each spin then takes the next result after a short delay, starting over at the end of the list.
 * Most other requests are only logged.
 */
#include "machine/engine/harness/SlotTestBase.h"

#include "core/values/SpinFailureCode.h"
#include "machine/contract/MachineConfig.h"
#include "machine/contract/Xml.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/Scheduler.h"

namespace spincup {
namespace {

constexpr Milliseconds ANSWER_DELAY = 50ms;
constexpr int GRANTED_AUTO_SPINS = 3;

AmountVO money(pugi::xml_node element, const char* attribute)
{
    return AmountVO::parse(xml::text(element, attribute));
}

bool isSet(pugi::xml_node element, const char* attribute)
{
    // Empty, "false" and "0" count as off; any other text, such as "1" or "yes", counts as on.
    const QString value = xml::text(element, attribute);
    return !value.isEmpty() && value != "false" && value != "0";
}

SlotWinVO readWin(pugi::xml_node win)
{
    return {.name = xml::text(win, "name"),
            .credits = xml::wholeNumber(win, "credits"),
            .coinSize = money(win, "coinSize"),
            .payout = money(win, "payout"),
            .freeSpins = xml::wholeNumber(win, "freeSpins"),
            .scatter = isSet(win, "scatter"),
            .payline = xml::wholeNumber(win, "payline")};
}

/// No column is longer than the first.
ReelColumns readColumns(pugi::xml_node result)
{
    ReelColumns columns;
    for (const pugi::xml_node reel : result.children("reel")) {
        QStringList column;
        for (const pugi::xml_node symbol : reel.children("symbol"))
            column.append(xml::text(symbol, "id"));
        // If the first reel has three symbols and the second five, the last two of the second are
        // dropped. A shorter column is not filled up.
        columns.push_back(columns.empty() ? column : column.mid(0, columns.front().size()));
    }
    return columns;
}

SlotSpinResultVO readResult(pugi::xml_node result, AmountVO balance)
{
    // The whole credits are worked out from the "payout" attribute, so the two fields come from
    // the same figure.
    return {.payout = money(result, "payout"),
            .credits = toInteger(money(result, "payout").numberValue()),
            .spend = money(result, "spend"),
            .reels = readColumns(result),
            .wins = xml::readEach(result, "win", readWin),
            .freeSpins = xml::count(result, "freeSpins"),
            .balance = balance,
            .bonusBarCount = xml::wholeNumber(result, "bonusBarCount"),
            .bonusSymbolsWon = xml::wholeNumber(result, "bonusSymbolsWon"),
            .startBonusGame = isSet(result, "startBonusGame"),
            .nuclearBonusWin = money(result, "nuclearBonusWin")};
}

} // namespace

SlotTestBase::SlotTestBase(IServerSlot& slot, pugi::xml_node definition) : slot_(slot)
{
    Logging::debug("Construct SlotTestBase()");
    const auto currency = Currency::getCurrencyFromLabel(xml::text(definition.child("coins"), "currency"));
    // The slot gets its configuration before it hears of money. A missing or unknown currency
    // label falls back to the default.
    slot.init(MachineConfig::newFromXML(definition), currency.value_or(Currency::DEFAULT));
    slot.moneyToSlotResult(AmountVO(10'000));
    // A negative transfer, so the slot is also told of money going out.
    slot.moneyToSlotResult(AmountVO(-1000));
    Logging::debug("SlotTestBase(): Credits: ", slot.getCredits());
}

void SlotTestBase::parseXML(pugi::xml_node definition)
{
    // The results of all tests form one list in document order, with no border between tests. A
    // second call adds to the list.
    for (const pugi::xml_node test : definition.children("test")) {
        for (const pugi::xml_node result : test.children("result"))
            results_.push_back(std::make_shared<SlotSpinResultVO>(readResult(result, DEF_BALANCE)));
    }
}

void SlotTestBase::spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin)
{
    Logging::debug("SlotTestBase.spin(): payLines=", bet.payLines, ", hold=", hold,
                   ", useFreeSpin=", useFreeSpin);
    // The bet is copied, since the caller's reference may be gone when the delay ends. The held
    // reels and the free-spin flag go no further than the log.
    scheduler().after(ANSWER_DELAY, this, [this, bet] { timedFunction(bet); });
}

void SlotTestBase::nudge(const SlotBet&, int)
{
    Logging::debug("SlotTestBase.nudge(): Not implemented");
}

void SlotTestBase::spinDone(SpinResultPtr)
{
    Logging::debug("Spin done");
}

void SlotTestBase::spinFailure(SpinFailureCode reasonCode)
{
    Logging::debug("SlotTestBase.spinFailure(): ", reasonCode);
}

void SlotTestBase::leaveSlot()
{
    Logging::debug("SlotTestBase.leaveSlot()");
}

void SlotTestBase::moneyToSlot()
{
    Logging::debug("SlotTestBase.moneyToSlot()");
}

void SlotTestBase::autoSpin()
{
    // Answered within the call itself, unlike a spin, so the caller must be ready for the result
    // before it asks.
    slot_.autoSpinResult(GRANTED_AUTO_SPINS);
}

SpinResultPtr SlotTestBase::resultFor(std::size_t counter, const SlotBet&) const
{
    // With four results, counter 5 picks index 1. The check for an empty list also keeps the
    // remainder from dividing by zero.
    return results_.empty() ? nullptr : results_[counter % results_.size()];
}

void SlotTestBase::timedFunction(const SlotBet& bet)
{
    // The counter moves on with each answered request, whatever the bet was.
    if (SpinResultPtr result = resultFor(counter_++, bet))
        return slot_.spinResult(std::move(result));
    Logging::error("SlotTestBase.timedFunction(): The demo file scripts no results");
    // The slot still gets an answer to its spin when there is no result to give.
    slot_.spinError("No results");
}

} // namespace spincup
