/*
 * Plays a player against a server by packing task requests into AMF packets and unpacking the
 * replies. A caller logs in first, then chooses a definition, then registers: the session, the
 * definition and the entry kept from each step fill in the later requests.
 */
#include "support/practice/TaskCaller.h"

#include "machine/contract/MachineConfig.h"
#include "tournament/records/SlotDefinitionIds.h"

namespace spincup {

namespace {

// Calls carry the fixed number 1. responseIn builds the same call without arguments to read an
// answer's status.
amf::Message callWith(std::vector<amf::Value> arguments)
{
    const QString target =
        concat(GENERIC_TASK_REMOTE_OBJECT_DESTINATION, ".", GENERIC_TASK_REMOTE_OPERATION_NAME);
    return amf::Message::call(target, 1, std::move(arguments));
}

// Bets the first coin value listed for FUNMON with the most coins on every payline. Each line's
// view id goes in twice, as a number and as text.
SpincupSpinRequest openingSpinOf(const SlotDefinition& machine)
{
    const MachineConfig config = MachineConfig::parse(machine.slotConfig.value()).value();
    const CoinSet coins = config.coinsFor(Currency::FUNMON).value();
    SpincupSpinRequest spin{.coinSize = coins.values.at(0), .coins = coins.max, .useFreeSpin = false};
    for (const PaylineConfig& line : config.paylines) {
        spin.paylines.push_back(line.viewId.toInt());
        spin.paylinesStr.append(line.viewId);
    }
    return spin;
}

} // namespace

// Keeps a reference to the back end, which must outlive the caller. The status of a reply is
// dropped, and only its body is read.
TaskCaller::TaskCaller(practice::Backend& backend)
    : TaskCaller([&backend](const QByteArray& packet) {
          return backend.serve({QUrl(practice::Backend::TASK_PATH), packet}).body;
      })
{}

QByteArray TaskCaller::packetOf(const QString& task, const amf::Value& record)
{
    return amf::encodePacket({callWith({amf::toValue(TaskRequest{task, {}, record})})});
}

// Only a fault throws here. A refusal comes back as a normal response, which lets attempt report
// its code.
TaskResponse TaskCaller::responseIn(const QByteArray& packet)
{
    const amf::Message answer = amf::decodePacket(packet).at(0);
    if (const std::optional<amf::Status> fault = answer.statusOf(callWith({})))
        throw std::runtime_error(fault->code.toStdString());
    return amf::fromValue<TaskResponse>(answer.body).value();
}

amf::Value TaskCaller::acceptedRecord(const QByteArray& packet)
{
    const TaskResponse response = responseIn(packet);
    if (response.result.value() != TaskResult::OK)
        throw std::runtime_error(
            concat(response.responseName, " was refused: ", response.result).toStdString());
    return response.transferObject;
}

// The answer is kept because exchange copies its session into each request that has a field for
// one.
void TaskCaller::logIn(const QString& deviceId, const OptionalText& nickname)
{
    login = ask(SpincupLoginRequest{.deviceid = deviceId, .nickname = nickname, .avatarid = 7});
}

AmountVO TaskCaller::balance(Currency currency)
{
    return ask(GetAccountRequest{.currency = currency}).balance;
}

void TaskCaller::choose(int definitionId)
{
    const auto& allowed = SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS;
    const auto definitions =
        ask(SpincupDefinitionListRequest{.slotDefIds = {allowed.begin(), allowed.end()}});
    const auto chosen =
        std::ranges::find(definitions.list.value().definitions, definitionId, &SpincupDefinition::id);
    // The check must come before the iterator is dereferenced below.
    if (chosen == definitions.list->definitions.end())
        throw std::runtime_error("that tournament is not on offer");
    definition = *chosen;
    openingSpin_ = openingSpinOf(definition->slotDef);
    for (const SpincupInstanceVO& instance :
         ask(SpincupGetCurrentTourneysRequest{0, {definition->slotDef.id}}).list) {
        // The last three digits of an instance's id are its definition's: 52014 % 1000 is 14.
        // Assigning a fresh entry also drops the registration held before; without a match the
        // entry stays as it was.
        if (toInteger<qint64>(instance.tourneyID) % 1000 == definitionId)
            entry = {.tourneyID = instance.tourneyID};
    }
}

// Needs a definition chosen before. The count is one above that of the entry, so after
// registration 1 it asks for the cost of number 2. Price and currency fall back to those of the
// buy-in separately, each where the definition has none for that count.
SpincupRegisterRequest TaskCaller::nextRegistration() const
{
    const int count = entry.registerCount + 1;
    return {.registerCount = count,
            .tourneyID = entry.tourneyID,
            .buyIn = definition->getPlayonCost(count).value_or(definition->buyIn),
            .currency = definition->getPlayonCurrency(count).value_or(definition->currency)};
}

// An instance that is not listed gives no value, which differs from one listed with 0 players.
std::optional<int> TaskCaller::playersListed()
{
    const auto list = ask(SpincupGetCurrentTourneysRequest{0, {definition->slotDef.id}}).list;
    const auto listed = std::ranges::find(list, entry.tourneyID, &SpincupInstanceVO::tourneyID);
    return listed == list.end() ? std::nullopt : std::optional(listed->playersRegisteredCount);
}

std::shared_ptr<SpincupPlayerStatusVO> TaskCaller::status()
{
    const PlayerStatusList statuses = ask(SpincupGetMyTourneysRequest{}).list;
    const auto own = std::ranges::find(statuses, entry.tourneyID, &SpincupPlayerStatusVO::tourneyID);
    return own == statuses.end() ? nullptr : *own;
}

} // namespace spincup
