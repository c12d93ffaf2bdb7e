/*
 * Stands between the client and the practice server and decides, by dice, what becomes of each
 * request and its answer. Control runs from start, which draws the fate, through serve, which lets
 * the server act and collects the consequences in an Order, to noteAnswered or noteLost, which
 * settles that Order. The same steps keep the records of what the client has missed: plays, sales,
 * lists of statuses, reads of accounts and answers that were falsified. isQuiet and hasLied draw
 * on those records. The server acts even when its answer is lost, so the records must follow what
 * was served, not only what arrived.
 */
#include "simulation/FaultyNetwork.h"

#include "core/SHAEncoder.h"
#include "practice/contest/Entries.h"
#include "server/model/MainModel.h"
#include "server/protocol/GeneralRecords.h"
#include "server/protocol/TaskEnvelopes.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/records/PlayTasks.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace spincup {

using namespace practice;

namespace {

// One of these rates is drawn when the network is made and then kept.
constexpr double FAULT_RATES[] = {0.02, 0.05, 0.1, 0.2, 0.35};
/// The answers that are most often overtaken: a list of the player's statuses stays valid only until the next
/// registration, spin or pick.
constexpr double HOLD_BACK_CHANCE = 0.02;
// Half of the status lists are held back, against one in fifty of the other answers.
constexpr double STATUS_LIST_HOLD_BACK_CHANCE = 0.5;
constexpr auto CONSUME_PATH = "/tourneyconsume.json";
/// The tasks after whose lost answer the client asks for the player's statuses.
constexpr std::array CATCH_UP_TASKS{SpincupSpinRequest::requestName, SpincupNudgeRequest::requestName,
                                    SpincupBonusClickRequest::requestName,
                                    SpincupRegisterRequest::requestName};
constexpr double AWAY_CHANCE = 0.3;

bool isTask(const WebRequest& request)
{
    return request.url.path() == Backend::TASK_PATH;
}

/// The task that a request asks for, if it asks for one.
std::optional<TaskRequest> envelopeOf(const WebRequest& request)
{
    // A request for another path is not decoded at all, so callers may pass any request and get
    // nothing for one that is no task.
    const std::vector<amf::Message> calls = isTask(request)
                                                ? amf::decodePacket(request.body.value_or(QByteArray()))
                                                : std::vector<amf::Message>();
    // The envelope is the first argument of the packet's first call; a packet without calls, or a
    // call without arguments, holds no task.
    const auto* arguments = calls.empty() ? nullptr : calls.front().body.getIf<amf::Array>();
    return arguments && !arguments->items.empty() ? amf::fromValue<TaskRequest>(arguments->items.front())
                                                  : std::nullopt;
}

/// The task that a request asks for, if it asks for one.
QString taskOf(const WebRequest& request)
{
    const auto envelope = envelopeOf(request);
    return envelope ? envelope->requestName : QString();
}

/// The session that a task's request names, if it names one.
std::optional<double> sessionOf(const TaskRequest& envelope)
{
    const auto* object = envelope.transferObject.getIf<amf::Object>();
    const amf::Value* session = object ? object->find("sessionID") : nullptr;
    // AMF has both an integer and a double type for numbers, so either is accepted.
    if (const double* number = session ? session->getIf<double>() : nullptr)
        return *number;
    if (const int* number = session ? session->getIf<int>() : nullptr)
        return *number;
    return std::nullopt;
}

/// The registration that a play names; 0 for none.
int registrationOf(const TaskRequest& envelope)
{
    const auto* record = envelope.transferObject.getIf<amf::Object>();
    const amf::Value* id = record ? record->find("tourneyPlayerID") : nullptr;
    if (const int* integer = id ? id->getIf<int>() : nullptr)
        return *integer;
    const double* number = id ? id->getIf<double>() : nullptr;
    return number ? static_cast<int>(*number) : 0;
}

TaskResponse responseOf(const WebReply& reply)
{
    // Only for replies as the server made them: at and value throw if there is no message or it is
    // not a response. A reply must be read here before deliver damages it.
    return amf::fromValue<TaskResponse>(amf::decodePacket(reply.body).at(0).body).value();
}

} // namespace

// The fault rate and the leave to lie are both drawn from dice_, so the class must declare dice_
// ahead of them. Three networks in ten may falsify answers.
FaultyNetwork::FaultyNetwork(Backend& backend, Books& books, Reach& reach, Dice dice)
    : backend_(backend), books_(books), reach_(reach), dice_(dice), faultRate_(dice_.pick(FAULT_RATES)),
      mayLie_(dice_.chance(0.3)), accounts_(backend)
{}

void FaultyNetwork::start(HttpExchange& exchange)
{
    const WebRequest request{QUrl(exchange.request().url), exchange.request().body};
    const Fate fate = drawFate(request);
    // Lists of statuses in the order asked for, or 0.
    const QString task = taskOf(request);
    // Numbered on asking and not on serving, and even if the request is then refused, so that a
    // higher number means a later question whatever order the answers come in.
    const int list = task == SpincupGetMyTourneysRequest::requestName ? ++statusListsAsked_ : 0;
    const int read = task == GetAccountRequest::requestName ? ++readsAsked_ : 0;
    // A refused request never reaches the server. There is no Order to settle, so the loss of a
    // list or a read is noted here directly.
    if (fate == Fate::REFUSED) {
        narrate("the network refuses ", request.url.path());
        noteStatusList(list, false);
        noteReadLost(request);
        return exchange.fail("Connection refused");
    }
    // A push request gets an empty frame at once and is not counted as unserved or waiting, so it
    // does not keep isQuiet from being true.
    if (request.url.path() == Backend::PUSH_PATH)
        return exchange.receive(200, amf::encodeEmptyFrame());
    if (isServerAway()) {
        narrate("the server is away for ", request.url.path());
        ++reach_["requests while the server is away"];
        noteStatusList(list, false);
        noteReadLost(request);
        return exchange.fail("Connection refused");
    }

    // A request arrives even if its sender has given up on it.
    ++unserved_;
    // The exchange stays on this list until it is answered, while unserved_ covers only the way to
    // the server; isQuiet needs both to be clear.
    waiting_.append(&exchange);
    // Remembered from the time of asking, so that noteAnswered can tell whether statuses have
    // changed while the answer was on its way.
    const int changesBefore = statusChanges_;
    scheduler().after(drawDelay(), this, [=, this, sender = QPointer(&exchange)] {
        --unserved_;
        Order order;
        const WebReply reply = serve(request, order, read);
        // These two can only be set now, because serve overwrites the whole order.
        order.list = list;
        order.changesBefore = changesBefore;
        if (fate != Fate::SOUND)
            narrate("its reply is to meet fate ", static_cast<int>(fate));
        // The sender gave up before the server acted. answerLater is not reached in this case, so
        // the order is settled as lost right here.
        if (!sender) {
            if (isCatchUpTask(order.task))
                noteUnheard(servedUnheard_);
            return noteLost(order);
        }
        answerLater(*sender, order, reply, fate);
    });
}

/// An answer that comes after its sender has given up is lost as well, from the moment that it gives up.
void FaultyNetwork::answerLater(HttpExchange& exchange, const Order& order, const WebReply& reply, Fate fate)
{
    // Shared by both callbacks below: whichever runs first sets it and settles the order, and the
    // other then does nothing. Without it an order could be noted both as answered and as lost.
    const auto isOver = std::make_shared<bool>(false);
    connect(&exchange, &QObject::destroyed, this, [=, this] {
        if (!std::exchange(*isOver, true))
            noteLost(order);
    });
    scheduler().after(drawDelay() + drawHoldBack(order.task), this, [=, this, sender = QPointer(&exchange)] {
        if (!sender || std::exchange(*isOver, true))
            return;
        // Noted before delivery, so that whatever the client does on receiving the answer finds
        // the records up to date.
        noteAnswered(order, fate);
        // A silent exchange stays on the list, which keeps the network from being quiet until the
        // sender gives up and is destroyed.
        if (fate != Fate::SILENT)
            waiting_.removeAll(sender);
        deliver(*sender, reply, fate);
    });
}

void FaultyNetwork::noteAnswered(const Order& order, Fate fate)
{
    if (isLost(fate))
        notePlayLost(order);
    if (order.isSale && isLost(fate))
        noteUnheard(soldUnheard_);
    // If statuses have changed since the list was asked for, it counts as having reached the
    // client but not as shown whole.
    noteStatusList(order.list, fate == Fate::SOUND, statusChanges_ == order.changesBefore);
    accounts_.delivered(order.accounts, isHeard(order, fate));
    noteDelivered(order, fate);
    noteTruth(order, fate);
    // A falsified answer counts here as well, since the client may have read it and acted on it.
    if (!isLost(fate) && (isCatchUpTask(order.task) || order.task == SpincupBuyPowerUpRequest::requestName))
        noteStatusChanged();
    mayGoAwayAfter(order, fate);
}

void FaultyNetwork::noteLost(const Order& order)
{
    // Makes the same notes as noteAnswered does for a lost answer, but no spell without a server
    // follows, and no lie can have been told.
    notePlayLost(order);
    if (order.isSale)
        noteUnheard(soldUnheard_);
    noteStatusList(order.list, false);
    accounts_.delivered(order.accounts, false);
}

bool FaultyNetwork::isQuiet()
{
    // Exchanges destroyed while waiting have left null pointers behind, which would otherwise keep
    // the list from ever becoming empty.
    waiting_.removeAll(nullptr);
    return unserved_ == 0 && waiting_.isEmpty();
}

bool FaultyNetwork::hasLied() const
{
    return isLieStanding_ || isBeforeNextList(lieUntilList_) || hasLiedOfDefinitions_ || hasLiedOfInstances_;
}

FaultyNetwork::Fate FaultyNetwork::drawFate(const WebRequest& request)
{
    using enum Fate;
    if (!goesWrong())
        return SOUND;
    ++reach_["network faults"];
    // Only tasks are falsified, in six faults out of ten and only where the network may lie. All
    // other faults come from the list below, where REFUSED and BROKEN stand twice and so have two
    // chances in eight each.
    if (mayLie_ && isTask(request) && dice_.chance(0.6))
        return dice_.pick(std::array{BIT_FLIPPED, FIELD_LOST});
    return dice_.pick(
        std::array{REFUSED, REFUSED, BROKEN, BROKEN, SILENT, SERVER_ERROR, FOREIGN_PAGE, CUT_SHORT});
}

Milliseconds FaultyNetwork::drawDelay()
{
    // Drawn once for the way to the server and again for the way back. A fault lengthens the delay
    // from at most 150 ms to as much as 6 s, or one time in ten to as much as 40 s.
    if (goesWrong())
        return dice_.time(300ms, dice_.chance(0.1) ? 40s : 6s);
    return dice_.time(0ms, 150ms);
}

/// Long, but within the client's time-out unless other delays add to it.
Milliseconds FaultyNetwork::drawHoldBack(const QString& task)
{
    const double chance =
        task == SpincupGetMyTourneysRequest::requestName ? STATUS_LIST_HOLD_BACK_CHANCE : HOLD_BACK_CHANCE;
    // A healed network holds nothing back, and does not roll the dice for it.
    if (isHealed_ || !dice_.chance(chance))
        return 0ms;
    narrate("the network holds back the answer to ", task);
    return dice_.time(2s, 25s);
}

FaultyNetwork::Order FaultyNetwork::noteServed(const std::optional<TaskResponse>& response)
{
    const QString task = response ? response->responseName.value_or("") : QString();
    // Refused registrations count too. The order of a registration carries the count including
    // itself, the third one 3, and a list served next also carries 3; noteDelivered compares these
    // numbers.
    if (task == SpincupRegisterRequest::requestName)
        ++registrationsServed_;
    const bool isOK = response && response->result == TaskResult::OK;
    const bool isSale = task == SpincupBuyPowerUpRequest::requestName && isOK;
    bool replacesAll = false;
    if (task == SpincupDefinitionListRequest::requestName && isOK) {
        const auto reply = amf::fromValue<SpincupDefinitionListRequest::Reply>(response->transferObject);
        // An answer may come without a list, and then leaves what the client has in place. Only
        // one that brings a list can end an earlier lie about the definitions.
        replacesAll = reply && reply->list;
    }
    if (task == SpincupGetCurrentTourneysRequest::requestName && isOK) {
        const auto reply = amf::fromValue<SpincupGetCurrentTourneysRequest::Reply>(response->transferObject);
        replacesAll = reply && reply->listChanged;
    }
    return {task, registrationsServed_, isSale, replacesAll};
}

/// The client takes in an answer of the session that it is in.
bool FaultyNetwork::isHeard(const Order& order, Fate fate) const
{
    // An answer to a session that the client has left since is not heard, even if it arrives
    // intact. An order that names no session is judged by its fate alone.
    return fate == Fate::SOUND && (!order.session || *order.session == mainModel().sessionID());
}

/// Counts the lists of statuses that reach the client after a registration that the server made later.
void FaultyNetwork::noteDelivered(const Order& order, Fate fate)
{
    if (fate != Fate::SOUND)
        return;
    if (order.task == SpincupRegisterRequest::requestName)
        registrationsDelivered_ = std::max(registrationsDelivered_, order.registrationsBefore);
    // If registration 3 has arrived and this list was served after only 2, the list is older than
    // what the client knows, which is the case worth counting.
    if (order.task == SpincupGetMyTourneysRequest::requestName &&
        registrationsDelivered_ > order.registrationsBefore)
        ++reach_["status lists older than a registration"];
}

/// A lie lasts until a login answered after it, and then a list of the statuses, have reached the client;
/// one about the definitions or the instances until a list that replaces them all.
void FaultyNetwork::noteTruth(const Order& order, Fate fate)
{
    if (isLie(fate)) {
        isLieStanding_ = true;
        // Joined with |= so that a lie about something else does not wipe out one that still
        // stands.
        hasLiedOfDefinitions_ |= order.task == SpincupDefinitionListRequest::requestName;
        hasLiedOfInstances_ |= order.task == SpincupGetCurrentTourneysRequest::requestName;
        // A falsified answer may have misstated any account, so none that the client has read
        // before counts as heard any longer.
        accounts_.forget();
        return;
    }
    if (fate != Fate::SOUND)
        return;
    if (order.task == SpincupLoginRequest::requestName) {
        accounts_.forget();
        // From here a list of statuses has to follow the login. With 7 lists asked for so far the
        // mark is 7, and the next one asked for is number 8.
        if (std::exchange(isLieStanding_, false))
            lieUntilList_ = statusListsAsked_;
    }
    // A login does not end these two lies; it takes an intact answer that replaces the whole list.
    if (order.replacesAll && order.task == SpincupDefinitionListRequest::requestName)
        hasLiedOfDefinitions_ = false;
    if (order.replacesAll && order.task == SpincupGetCurrentTourneysRequest::requestName)
        hasLiedOfInstances_ = false;
}

/// The server has carried out a play whose answer the client will never read.
void FaultyNetwork::notePlayLost(const Order& order)
{
    // Each registration is entered and narrated once, however many of its plays are lost. Orders
    // that name no registration carry 0 and are passed over.
    if (!isCatchUpTask(order.task) || !order.registration || playsLost_.contains(order.registration))
        return;
    narrate("the client does not read the answer to ", order.task, " of registration ", order.registration);
    playsLost_.insert(order.registration);
}

bool FaultyNetwork::isCatchUpTask(const QString& task)
{
    return std::ranges::find(CATCH_UP_TASKS, task) != CATCH_UP_TASKS.end();
}

void FaultyNetwork::noteStatusList(int list, bool hasReached, bool isShownWhole)
{
    // Lists can arrive out of order, so the highest number is kept: if 5 arrives before 4, it
    // stays at 5.
    int& latest = hasReached ? latestStatusListReached_ : latestStatusListLost_;
    latest = std::max(latest, list);
    if (hasReached && isShownWhole)
        latestStatusListShownWhole_ = std::max(latestStatusListShownWhole_, list);
}

void FaultyNetwork::noteReadLost(const WebRequest& request)
{
    // serve never sees a request that was turned away, so the account it meant to read is taken
    // from the request itself.
    const auto envelope = envelopeOf(request);
    const auto read = envelope && envelope->requestName == GetAccountRequest::requestName
                          ? amf::fromValue<GetAccountRequest>(envelope->transferObject)
                          : std::nullopt;
    if (read)
        accounts_.readLost(read->sessionID, read->currency);
}

/// A reply that may still be read is not lost, even if it lies.
bool FaultyNetwork::isLost(Fate fate)
{
    using enum Fate;
    return fate != SOUND && fate != BIT_FLIPPED && fate != FIELD_LOST;
}

/// A reply that may still be read leaves the client without a reason to ask how things stand.
void FaultyNetwork::mayGoAwayAfter(const Order& order, Fate fate)
{
    // The chance is rolled last, and thus only after the lost answer to a play or a registration
    // on a network that is not healed.
    if (isHealed_ || !isLost(fate) || !isCatchUpTask(order.task) || !dice_.chance(AWAY_CHANCE))
        return;
    const Milliseconds away = dice_.time(2s, 8s);
    narrate("the server goes away for ", static_cast<double>(away.count()), " ms");
    ++reach_["spells without a server after a lost answer"];
    awayUntil_ = scheduler().elapsed() + away;
}

WebReply FaultyNetwork::serve(const WebRequest& request, Order& order, int read)
{
    WebReply reply;
    QString name = request.url.path();
    const std::optional<TaskRequest> envelope = envelopeOf(request);
    const QString asked = envelope ? envelope->requestName : QString();
    const bool isCharge =
        asked == SpincupRegisterRequest::requestName || asked == SpincupBuyPowerUpRequest::requestName;
    // One call to the server is measured twice: books_ takes the change in the totals, accounts_
    // takes which accounts changed. At this point name still holds the path, which tells a
    // purchase from the rest; it becomes the task's name only afterwards.
    const AccountWatch::Served accounts = accounts_.serve(
        [&] {
            books_.record(name == CONSUME_PATH ? Books::PURCHASES : Books::OTHER,
                          [&] { reply = backend_.serve(request); });
        },
        isCharge);
    if (isTask(request)) {
        name = inspectTask(reply.body);
        expectSeatsAsListed(request, reply.body);
    } else if (request.body)
        inspectPost(*request.body, reply.body);
    narrate("the server answers ", name);
    ++reach_[name];
    // Replaces the order as a whole, so the accounts, session and registration must be filled in
    // after this line.
    order = noteServed(isTask(request) ? std::optional(responseOf(reply)) : std::nullopt);
    order.accounts = accounts;
    order.session = envelope ? sessionOf(*envelope) : std::nullopt;
    order.registration = envelope ? registrationOf(*envelope) : 0;
    if (asked == GetAccountRequest::requestName && order.session) {
        // The account is known only from the request, so it is decoded once more to learn the
        // currency.
        if (const auto account = amf::fromValue<GetAccountRequest>(envelope->transferObject))
            accounts_.noteRead(order.accounts, *order.session, account->currency, read);
    }
    return reply;
}

/// Gives the task's name, and with it the result if that is a refusal.
QString FaultyNetwork::inspectTask(const QByteArray& reply)
{
    const auto response = amf::fromValue<TaskResponse>(amf::decodePacket(reply).at(0).body).value();
    const QString name = response.responseName.value_or("");
    // Returns before the replies below are decoded, as those belong to a successful answer.
    if (response.result != TaskResult::OK)
        return concat(name, " refused ", response.result->data());
    if (name == SpincupLoginRequest::requestName)
        secrets_.insert(
            toText(amf::fromValue<SpincupLoginRequest::Reply>(response.transferObject)->sessionID));
    if (name == SpincupRegisterRequest::requestName)
        reach_["play-ons"] +=
            amf::fromValue<SpincupRegisterRequest::Reply>(response.transferObject)->registerCount > 1;
    if (name == SpincupSpinRequest::requestName)
        reach_["nuclear batches"] +=
            amf::fromValue<SpincupSpinRequest::Reply>(response.transferObject)->list.has_value();
    return name;
}

/// An instance refuses a registration as full exactly when the players that the lobby lists for it have taken
/// all its seats, and lists no more than that.
void FaultyNetwork::expectSeatsAsListed(const WebRequest& request, const QByteArray& reply)
{
    const TaskResponse response = amf::fromValue<TaskResponse>(amf::decodePacket(reply).at(0).body).value();
    const QString task = response.responseName.value_or("");
    if (task == SpincupRegisterRequest::requestName && response.result == TaskResult::TOURNEY_FULL) {
        const auto registration = amf::fromValue<SpincupRegisterRequest>(envelopeOf(request)->transferObject);
        // Counts the entrants on the server itself straight after the refusal, before another
        // request can alter them.
        backend_.transact([&](World& world) {
            const Instance instance = instanceOf(world, registration.value().tourneyID);
            const int seats = instance.definition().maxEntries;
            const auto listed = std::ssize(entrantsOf(world, instance));
            ++reach_["refusals as full, compared with the players listed"];
            EXPECT_TRUE(seats > 0 && listed >= seats)
                << "810 with " << listed << " of " << seats << " listed";
        });
    }
    if (task == SpincupGetCurrentTourneysRequest::requestName && response.result == TaskResult::OK) {
        const auto list =
            amf::fromValue<SpincupGetCurrentTourneysRequest::Reply>(response.transferObject)->list;
        backend_.transact([&](World& world) {
            for (const SpincupInstanceVO& listed : list) {
                const int seats = instanceOf(world, listed.tourneyID).definition().maxEntries;
                // A definition with maxEntries 0 has no limit, so its instances are never counted
                // as full and pass the check below with any number of players.
                reach_["instances listed full"] += seats > 0 && listed.playersRegisteredCount == seats;
                EXPECT_TRUE(seats == 0 || listed.playersRegisteredCount <= seats)
                    << listed.playersRegisteredCount << " of " << seats << " listed";
            }
        });
    }
}

void FaultyNetwork::inspectPost(const QByteArray& request, const QByteArray& reply)
{
    const QByteArray record = SHAEncoder::kvnDecodeString(request).message.value_or("").toUtf8();
    const QJsonDocument fields = QJsonDocument::fromJson(record);
    // The json field is kept both as it was sent and decoded from base64. A field that is absent
    // gives an empty text and no error.
    secrets_.insert({request, fields["token"].toString(), fields["json"].toString(),
                     SHAEncoder::base64Decode(fields["json"].toString()),
                     QJsonDocument::fromJson(reply)["access_token"].toString()});
    secrets_.erase("");
}

void FaultyNetwork::deliver(HttpExchange& exchange, WebReply reply, Fate fate)
{
    switch (fate) {
    case Fate::SOUND: return exchange.finish(reply.status, reply.body);
    case Fate::REFUSED:
    case Fate::BROKEN: return exchange.fail("Connection closed");
    // Neither an answer nor an error: the exchange stays open until its sender gives up.
    case Fate::SILENT: return;
    case Fate::SERVER_ERROR: return exchange.finish(502);
    case Fate::FOREIGN_PAGE: return exchange.finish(200, "<html>Please sign in to this network</html>");
    case Fate::CUT_SHORT:
        // Keeps a random first part of the body, at most about nine tenths: of 1000 bytes no more
        // than about 900 arrive, still under the status of the full reply.
        return exchange.finish(
            reply.status,
            reply.body.first(toInteger(dice_.between(0, 0.9) * static_cast<double>(reply.body.size()))));
    case Fate::BIT_FLIPPED: return exchange.finish(reply.status, withBitFlipped(reply.body));
    case Fate::FIELD_LOST: return exchange.finish(reply.status, withFieldLost(reply.body));
    }
}

QByteArray FaultyNetwork::withBitFlipped(QByteArray packet)
{
    char& byte = packet[dice_.below(packet.size())];
    // The shift is done before the XOR. With bit 3 drawn the mask is 8, and a byte 0x41 becomes
    // 0x49. The packet must hold at least one byte.
    byte = static_cast<char>(byte ^ 1 << dice_.below(8));
    return packet;
}

QByteArray FaultyNetwork::withFieldLost(const QByteArray& packet)
{
    // Takes the packet apart and puts it together again, so that the result is still well formed.
    // The task's name and result stay as they were; the damage goes into the transfer object
    // alone.
    amf::Message answer = amf::decodePacket(packet).at(0);
    auto response = amf::fromValue<TaskResponse>(answer.body).value();
    response.transferObject = withPartLost(response.transferObject);
    answer.body = amf::toValue(response);
    return amf::encodePacket({answer});
}

/// Something in it, at any depth, has become null.
amf::Value FaultyNetwork::withPartLost(const amf::Value& value)
{
    const auto damage = [this](amf::Value& part) {
        // Either this part is lost whole, with a chance of 0.15, or the search goes one level
        // deeper into it.
        part = dice_.chance(0.15) ? amf::Value() : withPartLost(part);
    };
    if (const auto* object = value.getIf<amf::Object>(); object && !object->members.empty()) {
        // Works on a copy, since the value passed in must stay as it is; one member is picked and
        // the others are kept.
        amf::Object damaged = *object;
        damage(damaged.members.begin()[dice_.below(damaged.members.size())].second);
        return damaged;
    }
    if (const auto* array = value.getIf<amf::Array>(); array && !array->items.empty()) {
        amf::Array damaged = *array;
        damage(damaged.items.begin()[dice_.below(damaged.items.size())]);
        return damaged;
    }
    // Reached for a plain value and for an empty object or array. The descent ends here at the
    // latest, so something is lost in every case.
    return {};
}

} // namespace spincup
