/*
 * Answers the requests that are not about one tourney: balance, messages, gifts, online players,
 * the interval bonus and the product list. Where a player matters, the session id is resolved
 * first and the work then runs on that player's rows. Messages take two paths: a session's first
 * request and those that are no poll go through firstMessages, which also grants the daily bonus,
 * while later polls go through polledMessages. Bonuses and gifts are paid through credit, and a
 * due time or a collected flag in the database keeps them from being paid twice.
 */
#include "practice/catalogue/Products.h"
#include "practice/contest/Entries.h"
#include "practice/players/Accounts.h"
#include "practice/players/Mailbox.h"
#include "practice/players/Players.h"
#include "practice/tasks/Tasks.h"
#include "tournament/records/SlotDefinitionIds.h"

#include <set>

namespace spincup::practice {

namespace {

constexpr Money INTERVAL_BONUS = cash(500);
constexpr Duration BONUS_INTERVAL = 1h;
constexpr Money DAILY_BONUSES[] = {cash(500),  cash(750), cash(1000), cash(1500),
                                   cash(2500), gold(10),  gold(20)};
constexpr Money GIFT = cash(100);
constexpr Product SPECIAL_OFFER = PRODUCTS[2];
// A request with this offer id is a poll, unless it is the first of its session.
constexpr double POLL_OFFER_ID = -1;

Duration untilIntervalBonus(World& world, PlayerId player)
{
    const Time due =
        world.database.first<Time>("SELECT interval_bonus_due FROM players WHERE id = ?", player).value();
    // A due time in the past gives 0, never a negative wait. The player's row must exist, as
    // value() has nothing to return without it.
    return std::max(due - world.now, 0ms);
}

Message intervalBonusMessage(World& world, PlayerId player)
{
    auto message = std::make_shared<PlayerIntervalBonusMessageVO>();
    message->millis = static_cast<double>(untilIntervalBonus(world, player).count());
    message->currency = INTERVAL_BONUS.currency;
    message->amount = INTERVAL_BONUS.amount();
    message->friendsBonusAmount = message->likeBonusAmount = AmountVO();
    return message;
}

Message specialOfferMessage(int offerId)
{
    auto message = std::make_shared<PlayerSpecialOfferMessageVO>();
    message->product = std::make_shared<FbCreditGameCurrencyProductVO>(
        FbCreditGameCurrencyProductVO{.fbCreditProductId = offerId,
                                      .price_amount = AmountVO(SPECIAL_OFFER.price).numberValue(),
                                      .price_currency = Currency::USD,
                                      .virtual_amount = SPECIAL_OFFER.money.amount().numberValue(),
                                      .virtual_currency = SPECIAL_OFFER.money.currency.data(),
                                      .titel = "Special offer",
                                      .image_url = "download/korvane/tourney/offers/offer_cash.png"});
    return message;
}

// Moves the due time on before paying. The update matches the row just when the bonus is due, so a
// second call before the day ends changes no row and returns without a credit.
void grantDailyBonus(World& world, PlayerId player)
{
    const Time tomorrow = DAYS.endAt(world.now);
    if (world.database.run("UPDATE players SET daily_bonus_due = ? WHERE id = ? AND daily_bonus_due <= ?",
                           tomorrow, player, world.now) == 0)
        return;
    // The draw is keyed by the player and the end of the day, so it does not hang on how many
    // other draws were made before it.
    const Money bonus =
        world.dice.branch(World::DAILY_BONUSES, player, toMsecs(tomorrow)).pick(DAILY_BONUSES);
    credit(world, player, bonus);
    const auto message = std::make_shared<PlayerLottoMessageVO>();
    message->amount = bonus.amount();
    message->currency = bonus.currency;
    post(world, player, message);
}

std::vector<Message> firstMessages(World& world, PlayerId player, const GetMessagesRequest& request)
{
    std::vector<Message> messages{intervalBonusMessage(world, player)};
    // Clients drop whatever follows an upgrade that they need, so the mailbox waits.
    if (const auto upgrade = std::make_shared<PlayerUpgradeMessageVO>();
        request.clientVersion < upgrade->requiredClientVersion) {
        // Returning here also skips the daily bonus and leaves the mailbox untouched, so both are
        // still there once the client is new enough.
        upgrade->currentServerVersion = SERVER_VERSION;
        return {messages.front(), upgrade};
    }
    // A poll that counts as a first request carries -1 and so gets no offer.
    if (const int offerId = toInteger(request.offerId); offerId > 0)
        messages.push_back(specialOfferMessage(offerId));
    // This has to run before the mailbox is read, as the bonus posts its message there and would
    // otherwise miss this reply.
    grantDailyBonus(world, player);
    // The welcome comes last, or its Tutorial button leads nowhere.
    for (const auto type :
         {PlayerMessageVO::DAILY_LOTTO_MSG, PlayerMessageVO::INFO_MSG, PlayerMessageVO::TOURNEY_RANK_MSG,
          PlayerMessageVO::LEADERBOARD_WIN_MSG, PlayerMessageVO::WELCOME_MSG})
        std::ranges::move(takeMessages(world, player, type), std::back_inserter(messages));
    return messages;
}

/// A list that ends in anything but a rank message takes the player out of a running game.
std::vector<Message> polledMessages(World& world, PlayerId player)
{
    // Without a rank message the leaderboard wins are not taken, so they stay in the mailbox for a
    // later request.
    const std::vector<Message> ranks = takeMessages(world, player, PlayerMessageVO::TOURNEY_RANK_MSG);
    if (ranks.empty())
        return {};
    // Wins go in front and ranks behind, which keeps a rank message at the end of the list.
    std::vector<Message> messages = takeMessages(world, player, PlayerMessageVO::LEADERBOARD_WIN_MSG);
    std::ranges::copy(ranks, std::back_inserter(messages));
    return messages;
}

// Gives a product two ids, one for each price. With N products, the plain ids run from 1 to N and
// the upsale ids from N + 1 to 2N, so the two ranges never meet. Adding a product therefore shifts
// the upsale ids.
PaymentProductVO describe(const Product& product, int id)
{
    return {.id = id,
            .idUpsale = id + static_cast<int>(std::size(PRODUCTS)),
            .priceAmount = AmountVO(product.price),
            .priceUpsaleAmount = AmountVO(product.upsalePrice),
            .priceCurrency = Currency::USD,
            .virtualAmount = product.money.amount(),
            .virtualUpsaleAmount = product.upsale.amount(),
            .virtualCurrency = product.money.currency,
            .titel = concat(product.money.count, " ", product.money.currency.description())};
}

} // namespace

GetAccountResponseVO answer(World& world, const GetAccountRequest& request)
{
    return {balanceOf(world, playerOf(world, request.sessionID), request.currency), request.currency};
}

/// The first request of a session gets what a login brings, even a poll: a client asks with its offer id at
/// the first login of a run only, and polls from then on.
GetMessagesResponseVO answer(World& world, const GetMessagesRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    // Called on a line of its own so that it runs for requests that are no poll too. Behind the &&
    // below it would be skipped for them, and the session's next poll would be taken for its first
    // request.
    const bool isFirst = greetOnce(world, request.sessionID);
    const bool isPoll = request.offerId == POLL_OFFER_ID && !isFirst;
    return {std::make_shared<PlayerMessageListVO>(
        PlayerMessageListVO{isPoll ? polledMessages(world, player) : firstMessages(world, player, request)})};
}

GetGiftsResponseVO answer(World& world, const GetGiftsRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    GetGiftsResponseVO reply{.giftAmount = GIFT.amount(), .giftCurrency = GIFT.currency};
    // One statement both marks the gifts and returns their senders, so a gift cannot be credited
    // again by the next request. A sender who gave on two days comes back twice, is credited twice
    // and is listed twice.
    for (const PlayerId sender : world.database.all<PlayerId>(
             "UPDATE gifts SET collected = 1 WHERE recipient = ? AND NOT collected RETURNING sender",
             player)) {
        credit(world, player, GIFT);
        reply.players.append(toText(sender));
    }
    return reply;
}

void answer(World& world, const SendGiftsRequest& request)
{
    const PlayerId sender = playerOf(world, request.sessionID);
    // The SELECT yields no row for an unknown id or for the sender's own, so such gifts vanish
    // without an error. Text that is no number becomes 0 and is looked up like any other id. A
    // second gift to the same player on the same day hits the primary key and is ignored.
    for (const QString& recipient : request.playerIds)
        world.database.run("INSERT OR IGNORE INTO gifts (recipient, sender, day) "
                           "SELECT id, ?2, ?3 FROM players WHERE id = ?1 AND id <> ?2",
                           recipient.toLongLong(), sender, DAYS.startAt(world.now));
}

GetOnlinePlayersResponseVO answer(World& world, const GetOnlinePlayersRequest&)
{
    // A set, since a player may be entered in several tourneys at once and should be listed once.
    std::set<QString> online;
    for (const Instance& instance :
         world.catalogue.running(world.now, SlotDefinitionIds::ALLOWED_SLOT_DEF_IDS)) {
        if (instance.tourney->recurrence.period < 1h)
            std::ranges::transform(entrantsOf(world, instance), std::inserter(online, online.end()),
                                   toText<PlayerId>);
    }
    return {{online.begin(), online.end()}};
}

GetIntervalBonusResponseVO answer(World& world, const GetIntervalBonusRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    // A client's countdown ends with up to a second to go.
    const bool isDue = untilIntervalBonus(world, player) <= 1s;
    if (isDue) {
        credit(world, player, INTERVAL_BONUS);
        // The next hour counts from now and not from the old due time, so hours missed do not add
        // up. With 800 ms to go the bonus is paid and the reply says 3,600,000 ms; with 1,200 ms
        // to go nothing is paid, the amount is a default one and the reply says 1,200.
        world.database.run("UPDATE players SET interval_bonus_due = ? WHERE id = ?",
                           world.now + BONUS_INTERVAL, player);
    }
    return {INTERVAL_BONUS.currency, isDue ? INTERVAL_BONUS.amount() : AmountVO(),
            static_cast<double>(untilIntervalBonus(world, player).count())};
}

GetProductsResponseVO answer(World&, const GetProductsRequest&)
{
    GetProductsResponseVO reply;
    // Ids follow the order of PRODUCTS and start at 1, so reordering that table changes what an id
    // refers to.
    for (int id = 1; const Product& product : PRODUCTS)
        reply.products.push_back(std::make_shared<PaymentProductVO>(describe(product, id++)));
    return reply;
}

} // namespace spincup::practice
