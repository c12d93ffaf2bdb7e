/*
 * Checks the shared helpers for server time, settings, text templates, random numbers, formatting
 * and the item tree. The time and settings tests depend on state that outlasts a call: an offset
 * to the server's clock, and overrides laid over the settings bundle. There the order of the calls
 * within a test matters; the formatting tests are plain tables of input and expected text.
 */
#include "core/StaticUtils.h"

#include "FixedSettings.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

class StaticUtilsTest : public ScopedTest {
protected:
    /// Proposes a server that is `msecs` ahead, and gives the offset that holds afterwards.
    double propose(qint64 msecs)
    {
        // The proposal is relative to the local clock, not to the offset in force, so proposals do
        // not add up.
        StaticUtils::setServerTime(clock.now().addMSecs(msecs));
        return StaticUtils::serverTimeMsecs() - clock.nowMsecs();
    }
};

TEST_F(StaticUtilsTest, TheServerClockBelievesAJumpOnlyTheFifthTimeInARow)
{
    constexpr qint64 A_YEAR = 365LL * 86'400'000;
    // The first proposal is taken whatever its size, as there is nothing yet to compare it with.
    EXPECT_EQ(propose(A_YEAR), A_YEAR);
    // 1001 ms away from the offset in force counts as a jump and is ignored; 1000 ms, in the next
    // line, does not and is taken.
    EXPECT_EQ(propose(A_YEAR + 1001), A_YEAR);
    EXPECT_EQ(propose(A_YEAR + 1000), A_YEAR + 1000);
    // The accepted value above has restarted the count, so four more jumps are ignored and the
    // fifth is believed. The jumps need not agree with each other: 5000 to 20000 are followed by
    // -7000, and that last one holds.
    for (int ignored = 1; ignored <= 4; ++ignored)
        EXPECT_EQ(propose(ignored * 5000), A_YEAR + 1000);
    EXPECT_EQ(propose(-7000), -7000);
    EXPECT_EQ(StaticUtils::serverTime(), clock.now().addSecs(-7));
}

TEST_F(StaticUtilsTest, AnInvalidServerTimeCountsAsNoOffset)
{
    propose(500);
    // An invalid date sets the offset back to zero instead of leaving the 500 ms in force.
    StaticUtils::setServerTime({});
    EXPECT_EQ(StaticUtils::serverTime(), clock.now());
}

TEST_F(StaticUtilsTest, AnOverrideHidesTheBundleEvenWithoutAValue)
{
    EXPECT_FALSE(StaticUtils::getProperty("colour"));
    FixedSettings::provide().values = {{"colour", "red"}};
    EXPECT_EQ(StaticUtils::getProperty("colour", "grey"), "red");
    // An override with an empty text is still a value, so neither the bundle nor the default shows
    // through.
    StaticUtils::setProperty("colour", "");
    EXPECT_EQ(StaticUtils::getProperty("colour", "grey"), "");
    // An override without a value hides the bundle's `red` as well, so the caller's default is
    // used. The bundle itself is unchanged, as `bundleSetting` shows.
    StaticUtils::setProperty("colour", std::nullopt);
    EXPECT_EQ(StaticUtils::getProperty("colour", "grey"), "grey");
    EXPECT_EQ(bundleSetting("colour"), "red");
}

TEST_F(StaticUtilsTest, ASecretSettingStaysOutOfTheLog)
{
    FixedSettings::provide().values = {{"signing-secret", "hunter2"}};
    EXPECT_EQ(StaticUtils::getProperty("signing-secret"), "hunter2");
    // The lookup is logged by name, but the value found must not follow.
    EXPECT_TRUE(log.contains("StaticUtils.getProperty(signing-secret,null) = "));
    EXPECT_FALSE(log.contains("hunter2"));
}

TEST_F(StaticUtilsTest, UnusableTimerSettingsLeaveTheDefault)
{
    const struct {
        const char* text;
        Milliseconds time, period;
    } cases[] = {{"250", 250ms, 250ms}, {"", 9s, 9s},      {"-1", 9s, 9s}, {"-1.0", 9s, 9s},
                 {"soon", 9s, 9s},      {"1e300", 9s, 9s}, {"0", 0ms, 9s}, {"-20", -20ms, 9s}};
    auto& settings = FixedSettings::provide();
    EXPECT_EQ(timerSetting("wait", 9s), 9s);
    for (const auto& [text, time, period] : cases) {
        // Changed in place after a first read: a setting is looked up anew with each call.
        settings.values["wait"] = text;
        EXPECT_EQ(timerSetting("wait", 9s), time) << text;
        EXPECT_EQ(periodSetting("wait", 9s), period) << text;
    }
}

TEST_F(StaticUtilsTest, TokensAreFilledOnceAndMissingOnesLeaveNothing)
{
    // 2e14 must come out as plain digits, not with an exponent. `again` holds a token itself,
    // which shows that filled text is not searched a second time.
    const std::vector<StaticUtils::Token> tokens{{"remain", 2},
                                                 {"id", 2e14},
                                                 {"none", OptionalText()},
                                                 {"again", "${remain}"},
                                                 {"odd", "aUndefinedb"}};
    const std::pair<const char*, const char*> cases[] = {
        {"${remain} of ${id}!", "2 of 200000000000000!"},
        {"Score: ${score}", "Score: "},
        {"${none} ${again} ${odd}", "null ${remain} ab"},
        {"${} ${a b} ${remain", "${} ${a b} ${remain"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(StaticUtils::replaceTokens(text, tokens), filled);
}

TEST_F(StaticUtilsTest, RandomNumbersIncludeBothEndsAtHalfWeight)
{
    std::map<int, int> counts;
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[StaticUtils::getRandom(-1, 1)];
    // The size is read first, because indexing the map below would add a missing key.
    EXPECT_EQ(counts.size(), 3U);
    // Half weight at both ends means shares of 1/4, 1/2 and 1/4, so 1000 of 4000 draws. The
    // standard deviation is about 27, so a margin of 120 leaves room for chance.
    EXPECT_NEAR(counts[-1], 1000, 120);
    EXPECT_NEAR(counts[1], 1000, 120);
}

TEST_F(StaticUtilsTest, DurationsShowDaysAndClockTime)
{
    const struct {
        double seconds;
        const char *full, *brief, *clockOnly;
    } cases[] = {
        {-5, "00:00:00", "00:00:00", "00:00:00"},
        {NOT_A_NUMBER, "00:00:00", "00:00:00", "00:00:00"},
        {59.9, "00:00:59", "00:00:59", "00:00:59"},
        {86'399, "23:59:59", "23:59:59", "23:59:59"},
        {86'400, "1 day", "1 day", "24:00:00"},
        {90'061, "1 day - 01:01:01", "1 day", "25:01:01"},
        {604'805, "7 days - 00:00:05", "7 days", "168:00:05"},
    };
    for (const auto& [seconds, full, brief, clockOnly] : cases) {
        EXPECT_EQ(StaticUtils::formatSeconds(seconds), full);
        EXPECT_EQ(StaticUtils::formatSecondsToDaysOrHoursMinutesSecs(seconds), brief);
        EXPECT_EQ(StaticUtils::formatSecondsToHourMinutesSecs(seconds), clockOnly);
    }
}

TEST_F(StaticUtilsTest, WholeNumbersAreCutAndGrouped)
{
    // Digits are cut towards zero, and -0.9 must not become `-0`.
    const std::pair<double, const char*> cases[] = {{0.9, "0"},          {-0.9, "0"},
                                                    {999, "999"},        {1'000'000.99, "1,000,000"},
                                                    {-1234.5, "-1,234"}, {NOT_A_NUMBER, "0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StaticUtils::formatNumberNoDecimals(number), text);
    // An amount counts in cents: 150,099 cents are 1,500.99 units, cut to 1,500.
    EXPECT_EQ(StaticUtils::formatNumberNoDecimals(AmountVO(150'099)), "1,500");
}

TEST_F(StaticUtilsTest, OrdinalsKnowTheTeens)
{
    QStringList texts;
    // 11, 12, 13 and 111 take `th` despite their last digit, while 21 and 1001 follow it.
    for (const int rank : {0, 1, 2, 3, 4, 11, 12, 13, 21, 111, 1001, -2})
        texts.append(StaticUtils::convertIntToOrdinalString(rank));
    EXPECT_EQ(texts.join(' '), "0th 1st 2nd 3rd 4th 11th 12th 13th 21st 111th 1,001st -2nd");
}

TEST_F(StaticUtilsTest, TheEnclosingItemIsTheNearestOneAbove)
{
    struct Box : QQuickItem {
        using QQuickItem::QQuickItem;
    };
    // Declared from the outside in, so that children are destroyed before their parents; a parent
    // would otherwise delete an item that lives on the stack.
    Box outer;
    QQuickItem between(&outer);
    Box inner(&between);
    QQuickItem loose;
    EXPECT_EQ(StaticUtils::getParentByClass<Box>(&inner), &outer);
    // The search starts above the item, so `inner` is passed over in favour of `outer`. The item
    // itself is the answer only if nothing above it fits.
    EXPECT_EQ(StaticUtils::getParentByClass<Box>(&outer), &outer);
    EXPECT_EQ(StaticUtils::getParentByClass<Box>(&loose), nullptr);
}

} // namespace
} // namespace spincup
