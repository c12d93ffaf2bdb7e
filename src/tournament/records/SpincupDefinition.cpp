/*
 * Looks up what a tournament definition says about prizes and play-ons. The play-on getters share
 * one path: playonField asks getPlayon for the tier that covers a registration, then reads the
 * requested member from it. Absent prizes come back as a default amount, absent tiers as an empty
 * optional.
 */
#include "tournament/records/SpincupDefinition.h"

#include <algorithm>

namespace spincup {
namespace {

template <typename T>
std::optional<T> playonField(const SpincupDefinition& definition, int registration, T SpincupPlayonVO::*field)
{
    const auto tier = definition.getPlayon(registration);
    // A tier may start at 1, and getPlayon(1) then finds it; the test for 2 keeps the buy-in out
    // of the play-on getters.
    return tier && registration >= 2 ? std::optional((*tier).*field) : std::nullopt;
}

} // namespace

AmountVO SpincupPrizeLimitVO::getPrizeAmount(const Prizes& list, Currency currency)
{
    const auto prize = std::ranges::find(list, std::optional(currency), &CurrencyAmountVO::currency);
    // No matching entry and an entry without an amount give the same result, so callers cannot
    // tell them apart.
    return prize == list.end() ? AmountVO() : prize->amount.value_or(AmountVO());
}

SpincupPrizeLimitVO SpincupPrizeLimitVO::generateDummyData()
{
    const auto prizes = [](double cash, double gold) {
        return Prizes{{Currency::CASH, AmountVO(cash)}, {Currency::GOLD, AmountVO(gold)}};
    };
    // Designated initialisers must keep the order in which the struct declares its fields.
    return {.firstPrizes = prizes(1'000'000, 10'000),
            .secondPrizes = prizes(500'000, 5'000),
            .cutOffPrizes = prizes(200'000, 2'000),
            .firstCut = 3,
            .secondCut = 10,
            .cutOff = AmountVO(50'000)};
}

std::optional<SpincupPlayonVO> SpincupDefinition::getPlayon(int registration) const
{
    const auto tier = std::ranges::find_if(playon, [registration](const SpincupPlayonVO& candidate) {
        return candidate.start <= registration && registration <= candidate.end;
    });
    // Both bounds are inclusive; where tiers overlap, the earlier in the list wins.
    return registration >= 1 && tier != playon.end() ? std::optional(*tier) : std::nullopt;
}

std::optional<AmountVO> SpincupDefinition::getPlayonCredits(int registration) const
{
    return playonField(*this, registration, &SpincupPlayonVO::addedAmount);
}

std::optional<AmountVO> SpincupDefinition::getPlayonCost(int registration) const
{
    return playonField(*this, registration, &SpincupPlayonVO::cost);
}

std::optional<Currency> SpincupDefinition::getPlayonCurrency(int registration) const
{
    return playonField(*this, registration, &SpincupPlayonVO::currency);
}

int SpincupDefinition::getNumberOfPlayons() const
{
    // Starting at 1 stands for the buy-in, so an empty list gives 0. Tiers 2 to 3 and 4 to 6 give
    // 6 - 1 = 5.
    int lastRegistration = 1;
    for (const SpincupPlayonVO& tier : playon)
        lastRegistration = std::max(lastRegistration, tier.end);
    return lastRegistration - 1;
}

} // namespace spincup
