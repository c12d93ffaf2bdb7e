/*
 * Logs players in, lists definitions and tourneys, and takes registrations. Login opens the
 * session that the requests for a player's own tourneys and for registering then name. Registering
 * loads the player's entry, checks the request against it and the tourney's terms, charges the
 * account and saves the entry; the list of own tourneys reads such entries back as statuses.
 */
#include "practice/Refusal.h"
#include "practice/contest/Entries.h"
#include "practice/players/Accounts.h"
#include "practice/players/Players.h"
#include "practice/tasks/Tasks.h"

namespace spincup::practice {

namespace {

/// A stamp of the set of ids, so that no client's list has to be remembered. It is never 0.
double revisionOf(const std::vector<Instance>& instances)
{
    // Each id is mixed into the state left by the one before, so the order of the list counts as
    // well as its content. The fixed seed makes equal lists give equal stamps.
    Random mix(0);
    for (const Instance& instance : instances)
        mix = mix.branch(instance.id());
    // Dropping 16 bits of a 64-bit number leaves 48, which a double holds exactly, so the stamp
    // survives being sent and compared. Adding 1 rules out 0.
    return static_cast<double>((mix.next() >> 16) + 1);
}

// Starts from a copy of the tourney's offers and drops what the seat lacks, so the result keeps
// the order and details of the offers.
PowerUpList powerUpsInForce(const Entry& entry)
{
    PowerUpList bought = entry.instance.definition().availablePowerUps;
    std::erase_if(bought, [&](const SpincupPowerUpRpcVO& offer) { return !entry.seat.has(offer.powerUpID); });
    return bought;
}

std::shared_ptr<SpincupPlayerStatusVO> statusOf(const Entry& entry)
{
    auto status = std::make_shared<SpincupPlayerStatusVO>();
    status->setTourneyID(entry.instance.wireId());
    status->setTourneyPlayerID(entry.id);
    status->setWinnings(entry.seat.winnings);
    status->setBalance(entry.seat.balance);
    status->setRegCount(entry.seat.regCount);
    status->setPowerUps(powerUpsInForce(entry));
    status->setBonusBarCount(entry.seat.bonusBarCount);
    if (entry.seat.hasOpenBonus())
        status->setBonusGameState(entry.seat.bonus->view());
    return status;
}

/// The buy-in, told like a play-on, or the play-on with that number.
std::optional<SpincupPlayonVO> termsOf(const SpincupDefinition& definition, int registration)
{
    // Number 1 is the buy-in. Higher numbers are looked up, and the result is empty if the
    // definition has no such play-on.
    if (registration > 1)
        return definition.getPlayon(registration);
    return SpincupPlayonVO{
        .cost = definition.buyIn, .addedAmount = definition.startAmount, .currency = definition.currency};
}

} // namespace

SpincupLoginResponseV21VO answer(World& world, const SpincupLoginRequest& request)
{
    // Either social field is enough to choose the social login; the one left out is passed as
    // empty text.
    const PlayerId player =
        request.playerid || request.access_token
            ? admitSocial(world, request.playerid.value_or(""), request.access_token.value_or(""))
            : admitDevice(world, request.deviceid.value_or(""), request.nickname, request.avatarid);
    return {toText(player), nameOf(world, player), openSession(world, player), SERVER_VERSION};
}

SpincupDefinitionListResponseVO answer(World& world, const SpincupDefinitionListRequest& request)
{
    const QDateTime modified = toDate(world.catalogueDate);
    // A client that already holds this catalogue date gets an empty reply instead of the
    // definitions.
    if (request.after == modified)
        return {};
    return {SpincupDefinitionListVO{world.catalogue.definitions(request.slotDefIds), modified}};
}

SpincupGetCurrentTourneysResponseVO answer(World& world, const SpincupGetCurrentTourneysRequest& request)
{
    const std::vector<Instance> instances = world.catalogue.running(world.now, request.slotDefIds);
    SpincupGetCurrentTourneysResponseVO reply{.modified = revisionOf(instances)};
    reply.listChanged = reply.modified != request.after;
    // The list is filled even when listChanged is false, so the entrant counts are current in each
    // reply.
    for (const Instance& instance : instances)
        reply.list.push_back({instance.wireId(), static_cast<int>(entrantsOf(world, instance).size())});
    return reply;
}

SpincupGetMyTourneysResponseVO answer(World& world, const SpincupGetMyTourneysRequest& request)
{
    SpincupGetMyTourneysResponseVO reply;
    for (const Entry& entry : Entry::running(world, playerOf(world, request.sessionID)))
        reply.list.push_back(statusOf(entry));
    return reply;
}

SpincupRegisterResponseVO answer(World& world, const SpincupRegisterRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    const Instance instance = instanceOf(world, request.tourneyID);
    require(world.catalogue.isOffered(*instance.tourney), TaskResult::TOURNEY_NOT_FOUND);
    require(world.now < instance.end(), TaskResult::TOURNEY_CLOSED);

    Entry entry = Entry::obtain(world, player, instance);
    require(!entry.isSettled, TaskResult::TOURNEY_CLOSED);
    // The request must name the next registration. With a count of 1 the number has to be 2, so a
    // repeated buy-in with number 1 is refused here, before anything is charged.
    require(request.registerCount == entry.seat.regCount + 1, TaskResult::TOURNEY_WRONG_REGCOUNT);
    const std::optional<SpincupPlayonVO> terms = termsOf(instance.definition(), request.registerCount);
    require(terms.has_value(), TaskResult::TOURNEY_WRONG_PLAYON);
    require(request.currency == terms->currency, TaskResult::WRONG_CURRENCY);
    require(request.buyIn == terms->cost, TaskResult::TOURNEY_WRONG_BUYIN);

    // All checks come before the charge, and the seat is changed and saved after it, so a charge
    // that throws adds nothing to the saved balance.
    charge(world, player, terms->currency, terms->cost);
    entry.seat.regCount = request.registerCount;
    entry.seat.balance.add(terms->addedAmount);
    entry.save(world);
    return {entry.id, entry.seat.regCount, instance.wireId()};
}

} // namespace spincup::practice
