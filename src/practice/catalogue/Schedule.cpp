/*
 * Turns a fixed table of tournaments into `Tourney` objects. Each row is matched to a loaded title
 * by key, and that machine's opening bet and the row's buy-in then set its credits, prizes,
 * play-ons and power-up prices. The row's format is shared by all tournaments of the same length
 * and supplies the period at which they repeat. No state is kept here, but the results point into
 * the titles passed in.
 */
#include "practice/catalogue/Schedule.h"

namespace spincup::practice {

namespace {

/// What all tournaments of one length have in common.
struct Format {
    SpincupScheduleType type;
    /// The credits of one entry, in the machine's opening bets.
    int bets;
    // With at most 22 rivals for 25 seats, a two-minute run keeps three seats out of their reach.
    int rivals;
    // Zero sets no limit, as in the hourly and longer formats.
    int maxEntries;
    int firstCut;
    int secondCut;
    /// Scales whatever is paid or won in gold beside the buy-in.
    int goldScale;
};

constexpr Format TWO_MINUTES{SpincupScheduleType::MIN2, 20, 22, 25, 3, 10, 1};
constexpr Format TEN_MINUTES{SpincupScheduleType::MIN10, 50, 34, 50, 3, 10, 1};
constexpr Format HOURLY{SpincupScheduleType::HOURLY, 80, 60, 0, 5, 20, 1};
constexpr Format DAILY{SpincupScheduleType::DAILY, 150, 140, 0, 10, 40, 2};
constexpr Format WEEKLY{SpincupScheduleType::WEEKLY, 250, 200, 0, 10, 50, 3};

// `Instance::id()` adds the row's id to the start in milliseconds, so ids must differ for runs
// that start together to be told apart.
struct Row {
    /// Stored entries refer to it, so an id keeps its title, its format and its delay for good.
    int id;
    // A `Title::key`, not a display name; `makeSchedule` counts on finding it among the titles.
    const char* title;
    const char* name;
    const Format& format;
    /// Staggers the starts, so that there is always a tournament that has just begun.
    Duration delay;
    Money buyIn;
    /// The cut-off in opening bets: what a single entry reaches about 45 times in 100.
    int cutOffBets;
};

// clang-format off
constexpr Row SCHEDULE[] = {
    {1,  "orchava",    "Fruit Flash",      TWO_MINUTES, 0s,    cash(100),  15},
    {2,  "citrumba",   "Quick Squeeze",    TWO_MINUTES, 30s,   cash(100),  15},
    {3,  "vinetrot",   "Jungle Dash",      TWO_MINUTES, 60s,   cash(150),  14},
    {4,  "glitzora",   "Diamond Rush",     TWO_MINUTES, 90s,   cash(200),  14},
    {5,  "peakora",    "Summit Sprint",    TEN_MINUTES, 0s,    cash(150),  45},
    {6,  "r5dustrova", "Quick Draw",       TEN_MINUTES, 150s,  cash(200),  39},
    {7,  "pastrelo",   "Snack Attack",     TEN_MINUTES, 300s,  cash(200),  43},
    {8,  "noirvale",   "The Getaway",      TEN_MINUTES, 450s,  gold(3),    37},
    {9,  "vinetrot",   "Tiger Trail",      HOURLY,      0min,  cash(250),  70},
    {10, "orchava",    "Harvest Hour",     HOURLY,      30min, cash(200),  72},
    {11, "bigtopia",   "Big Top Show",     HOURLY,      15min, cash(250),  70},
    {12, "dinerva",    "Diner Deluxe",     HOURLY,      45min, cash(300),  71},
    {13, "glacivel",   "Penguin Parade",   HOURLY,      0min,  cash(300),  72},
    {14, "anglevo",    "The Big Catch",    HOURLY,      30min, cash(400),  67},
    {15, "grooveta",   "Disco Fever",      HOURLY,      15min, cash(500),  70},
    {16, "creepvane",  "Witching Hour",    HOURLY,      45min, gold(5),    69},
    {17, "peakora",    "Gold Peak",        DAILY,       0h,    cash(600),  139},
    {18, "adorella",   "Sweethearts",      DAILY,       0h,    cash(800),  138},
    {19, "dustrova",   "High Noon",        DAILY,       12h,   cash(800),  132},
    {20, "corsavel",   "Treasure Hunt",    DAILY,       12h,   cash(1000), 133},
    {21, "r5noirvale", "Midnight Heist",   DAILY,       0h,    gold(12),   131},
    {22, "vinetrot",   "Jungle Crown",     WEEKLY,      0h,    cash(1500), 229},
    {23, "ufolandia",  "Galaxy Cup",       WEEKLY,      72h,   cash(2000), 227},
    {24, "richento",   "Tycoon Trophy",    WEEKLY,      120h,  gold(30),   223},
};
// clang-format on

constexpr int CASH_PER_GOLD = 70;
/// Auto Spin lasts for the whole tournament.
constexpr int AUTOMATIC_SPINS = 9999;

// Values gold at the fixed rate and leaves cash as it is: a buy-in of 5 gold counts as 350 cash.
Money inCash(Money money)
{
    return cash(money.count * (money.currency == Currency::GOLD ? CASH_PER_GOLD : 1));
}

/// Paid in the currency of the buy-in, with something of the other for the best.
SpincupPrizeLimitVO::Prizes prizes(const Row& row, double buyIns, int extraGold)
{
    // For the first ranks of a weekly tournament this is 10 * 3 = 30 gold, which becomes 2100 cash
    // if the buy-in is in gold.
    const Money extra = gold(extraGold * row.format.goldScale);
    SpincupPrizeLimitVO::Prizes list;
    for (const Money prize :
         {row.buyIn * buyIns, row.buyIn.currency == Currency::GOLD ? inCash(extra) : extra}) {
        // The cut-off prize comes without an extra, and a zero must not be listed as a prize.
        if (prize.count > 0)
            list.push_back({prize.currency, prize.amount()});
    }
    return list;
}

/// The cut-off prize is promised the moment that it is reached, so the prizes of the ranks contain it.
SpincupPrizeLimitVO prizeLimit(const Row& row, AmountVO bet)
{
    // The factors count buy-ins: at 100 cash the ranks get 1000 and 300, and the cut-off pays 200.
    return {.firstPrizes = prizes(row, 10, 10),
            .secondPrizes = prizes(row, 3, 2),
            .cutOffPrizes = prizes(row, 2, 0),
            .firstCut = row.format.firstCut,
            .secondCut = row.format.secondCut,
            .cutOff = AmountVO(bet.cents * row.cutOffBets)};
}

// `start` and `end` are registration numbers, which begin at 2 because the first is the entry
// itself. At a buy-in of 100, the second and third cost 100 each for one set of credits, the
// fourth and fifth 300 each for two.
std::vector<SpincupPlayonVO> playOns(const Row& row, AmountVO credits)
{
    const auto tier = [](int start, int end, Money cost, AmountVO added) {
        return SpincupPlayonVO{.start = start,
                               .end = end,
                               .cost = cost.amount(),
                               .addedAmount = added,
                               .currency = cost.currency};
    };
    return {tier(2, 3, row.buyIn, credits), tier(4, 5, row.buyIn * 3, credits + credits)};
}

// The win multipliers cost gold and everything else costs cash, whatever the currency of the
// buy-in.
PowerUpList powerUps(const Row& row)
{
    const auto offer = [](int id, const char* name, Money price, int uses = 1) {
        return SpincupPowerUpRpcVO{.powerUpID = id,
                                   .name = name,
                                   .count = uses,
                                   .amount = price.amount(),
                                   .currency = price.currency};
    };
    // A buy-in of 3 gold is worth 210 cash, so Auto Spin costs 21 and Hold 84.
    const Money tenth = inCash(row.buyIn) * 0.1;
    const Money nugget = gold(row.format.goldScale);
    PowerUpList offers{offer(PowerUpIds::AUTOSPIN, "Auto Spin", tenth, AUTOMATIC_SPINS),
                       offer(PowerUpIds::TURBO, "Turbo", tenth),
                       offer(PowerUpIds::NUCLEAR, "Nuclear", tenth * 3),
                       offer(PowerUpIds::HOLD, "Hold", tenth * 4),
                       offer(PowerUpIds::NUDGE, "Nudge", tenth * 2),
                       offer(PowerUpIds::NUDGEUP, "Nudge Up", tenth * 2),
                       offer(PowerUpIds::MULTISMALL, "Win*3", nugget * 2),
                       offer(PowerUpIds::MULTIBIG, "Win*7", nugget * 5)};
    // Clients sell no Nuclear in a tournament's last three minutes.
    if (row.format.type == SpincupScheduleType::MIN2)
        std::erase_if(offers, [](const auto& each) { return each.powerUpID == PowerUpIds::NUCLEAR; });
    return offers;
}

SpincupDefinition define(const Row& row, const Title& title)
{
    // Rivals play with this same bet, which keeps their scores comparable with the credits and the
    // cut-off derived from it.
    const Bet bet = title.machine->openingBet();
    // With a bet of 50 cents, 20 bets give 1000 cents, against a cut-off of 750 at 15 bets.
    const AmountVO credits(bet.total().cents * row.format.bets);
    return {.id = row.id,
            .name = row.name,
            .desc = concat(title.definition.name, ", ", bet.lines, bet.lines == 1 ? " line" : " lines"),
            .icon = title.definition.iconName,
            .buyIn = row.buyIn.amount(),
            .currency = row.buyIn.currency,
            .slotDef = title.definition,
            .startAmount = credits,
            .type = row.format.type,
            .availablePowerUps = powerUps(row),
            .maxEntries = row.format.maxEntries,
            .playon = playOns(row, credits),
            .prizeLimit = prizeLimit(row, bet.total())};
}

} // namespace

// The vector of titles must outlive the result and must not reallocate, since each tourney keeps a
// pointer to one of its elements.
std::vector<Tourney> makeSchedule(const std::vector<Title>& titles)
{
    std::vector<Tourney> tourneys;
    for (const Row& row : SCHEDULE) {
        const Title& title = *std::ranges::find(titles, QString(row.title), &Title::key);
        // The period equals the length, so one run follows another without a gap. Delays of 0, 30,
        // 60 and 90 s make some two-minute run start every 30 s.
        const Recurrence recurrence{Duration(row.format.type.getDurationInMsecs()), row.delay};
        tourneys.push_back(
            {std::make_shared<SpincupDefinition>(define(row, title)), &title, recurrence, row.format.rivals});
    }
    return tourneys;
}

} // namespace spincup::practice
