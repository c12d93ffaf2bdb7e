/*
 * Checks that an account balance announces each assignment and accepts an overdraft.
 */
#include "core/values/AccountBalanceVO.h"

#include "support/ScopedTest.h"

namespace spincup {
namespace {

using AccountBalanceTest = ScopedTest;

TEST_F(AccountBalanceTest, EveryAssignmentIsAnnouncedAndAnOverdraftIsOnlyLogged)
{
    AccountBalanceVO account(Currency::GOLD, AmountVO());
    std::vector<double> heard;
    QObject::connect(&account, &AccountBalanceVO::balanceChanged,
                     [&] { heard.push_back(account.balance().cents); });
    // Setting zero over zero is announced too, hence the leading 0. Then 100 - 250 cents gives
    // -150, which the log shows in units as -1.50.
    account.setBalance(AmountVO());
    account.addCents(100);
    account.subAmount(AmountVO(250));
    EXPECT_THAT(heard, testing::ElementsAre(0, 100, -150));
    EXPECT_TRUE(log.contains("WARNING negative balance set: -1.50"));
}

} // namespace
} // namespace spincup
