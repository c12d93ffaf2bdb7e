#pragma once

#include "core/values/CurrencyAmountVO.h"
#include "core/values/SpincupScheduleType.h"
#include "machine/contract/SlotDefinition.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

#include <array>

namespace spincup {

/// What the registrations from number `start` to number `end` cost, and the credits that each one adds.
struct SpincupPlayonVO {
    int type = 0;
    int start = 0;
    int end = 0;
    AmountVO cost;
    AmountVO addedAmount;
    Currency currency;

    SPINCUP_RECORD(SpincupPlayonVO, type, start, end, cost, addedAmount, currency)
};

/// The prizes of a definition: for the ranks up to `firstCut`, up to `secondCut`, and for reaching `cutOff`.
struct SpincupPrizeLimitVO {
    using Prizes = std::vector<CurrencyAmountVO>;

    Prizes firstPrizes;
    Prizes secondPrizes;
    Prizes cutOffPrizes;
    int firstCut = 0;
    int secondCut = 0;
    AmountVO cutOff;

    /// The first prize in that currency, or zero.
    static AmountVO getPrizeAmount(const Prizes& list, Currency currency);
    AmountVO getFirstPrizeAmount(Currency currency) const { return getPrizeAmount(firstPrizes, currency); }
    AmountVO getSecondPrizeAmount(Currency currency) const { return getPrizeAmount(secondPrizes, currency); }
    AmountVO getCutOffPrizeAmount(Currency currency) const { return getPrizeAmount(cutOffPrizes, currency); }

    /// A sample for the developers' test screen.
    static SpincupPrizeLimitVO generateDummyData();

    SPINCUP_RECORD(SpincupPrizeLimitVO, firstPrizes, secondPrizes, cutOffPrizes, firstCut, secondCut, cutOff)
};

/// One kind of tournament, which the server runs again and again.
/// Registrations count from 1: the first is the buy-in, every later one a play-on.
struct SpincupDefinition {
    int id = 0;
    QString name;
    QString desc;
    QString icon;
    int rules = 0;
    AmountVO buyIn;
    Currency currency;
    SlotDefinition slotDef;
    AmountVO startAmount;
    SpincupScheduleType type;
    PowerUpList availablePowerUps;
    /// 0 means no limit.
    int maxEntries = 0;
    std::vector<SpincupPlayonVO> playon;
    SpincupPrizeLimitVO prizeLimit;

    /// The first tier that covers the registration with that number.
    std::optional<SpincupPlayonVO> getPlayon(int registration) const;
    /// These three give none for the buy-in.
    std::optional<AmountVO> getPlayonCredits(int registration) const;
    std::optional<AmountVO> getPlayonCost(int registration) const;
    std::optional<Currency> getPlayonCurrency(int registration) const;
    int getNumberOfPlayons() const;

    bool isFullWith(int players) const { return maxEntries > 0 && players >= maxEntries; }

    static constexpr std::array REQUIRED_FIELDS{"id", "buyIn", "currency", "slotDef", "startAmount", "type"};
    SPINCUP_RECORD(SpincupDefinition, id, name, desc, icon, rules, buyIn, currency, slotDef, startAmount,
                   type, availablePowerUps, maxEntries, playon, prizeLimit)
};

using DefinitionList = std::vector<std::shared_ptr<SpincupDefinition>>;

/// The complete set of definitions, and its date.
struct SpincupDefinitionListVO {
    DefinitionList definitions;
    QDateTime modified;

    static constexpr std::array REQUIRED_FIELDS{"definitions"};
    SPINCUP_RECORD(SpincupDefinitionListVO, definitions, modified)
};

} // namespace spincup
