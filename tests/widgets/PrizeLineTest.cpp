/*
 * Shows one prize line on a stage and checks its texts and trophy icon. The type picks the group
 * of prizes and the heading, and the data stays in place while the cases switch the type.
 */
#include "support/ScopedTest.h"
#include "support/stage/Stage.h"
#include "widgets/prizes/SpincupPrizesHorizontalRenderer.h"

namespace spincup {
namespace {

using PrizeLineTest = ScopedTest;

// The amount is in hundredths of what is shown: 500 gives "5".
CurrencyAmountVO prize(Currency currency, double cents)
{
    CurrencyAmountVO prize;
    prize.currency = currency;
    prize.amount = AmountVO(cents);
    return prize;
}

TEST_F(PrizeLineTest, ItShowsTheGroupOfItsTrophyAndTheAmountsAboveZero)
{
    Stage stage;
    SpincupPrizesHorizontalRenderer line;
    stage.show("Spincup.Widgets/PrizeLine", &line);
    line.setPrizesType(TrophyType::SILVER);
    EXPECT_EQ(stage.texts(), QStringList());
    line.setData(std::nullopt);
    EXPECT_EQ(stage.texts(), QStringList{"Top 0 Prize +"});

    line.setData(
        SpincupPrizeLimitVO{.firstPrizes = {prize(Currency::GOLD, 10000), prize(Currency::CASH, 1000000)},
                            .secondPrizes = {prize(Currency::CASH, 500), prize(Currency::GOLD, 0)},
                            .cutOffPrizes = {prize(Currency::POINTS, 700)},
                            .firstCut = 3,
                            .secondCut = 10});
    // For GOLD, the cash of 1000000 cents comes first as "10,000" and the gold of 10000 second as
    // "100", though the data lists them the other way round. Code 9 gives the same texts as
    // BRONZE.
    const std::vector<std::pair<TrophyType, QStringList>> cases{
        {TrophyType::GOLD, {"Top 3 Prize +", "10,000", "100"}},
        {TrophyType::SILVER, {"Top 10 Prize +", "5"}},
        {TrophyType::BRONZE, {"Tourney Prize +", "7"}},
        {TrophyType::fromCode(9), {"Tourney Prize +", "7"}},
        {TrophyType::UNDEFINED, {}}};
    for (const auto& [type, texts] : cases) {
        line.setPrizesType(type);
        EXPECT_EQ(stage.texts(), texts);
        EXPECT_EQ(stage.property("trophyIcon", "hasPicture"), !texts.isEmpty());
    }
}

} // namespace
} // namespace spincup
