/*
 * Checks the named key-value store that handles share, the form in which numbers are kept, and how
 * unreadable entries are told apart. Values go in through `CookieUtil` and are inspected in the
 * store below it, or are planted there raw and read back through `CookieUtil`.
 */
#include "core/CookieUtil.h"

#include "core/values/AmountVO.h"
#include "platform/storage/Zlib.h"
#include "support/ScopedTest.h"

#include <cmath>

namespace spincup {
namespace {

class CookieUtilTest : public ScopedTest {
protected:
    CookieUtil cookie{"Jar"};
    // The same store that `cookie` writes to, reached without its encoding.
    LocalStore& store = LocalStore::named("Jar");
};

TEST_F(CookieUtilTest, HandlesOfOneNameShareTextsNumbersAndRecords)
{
    const std::vector amounts{AmountVO(5), AmountVO(700)};
    cookie.setProperty("text", "Ann");
    cookie.writeNumber("number", -2.5);
    cookie.setData("records", amounts);

    CookieUtil other("Jar");
    EXPECT_EQ(other.getProperty("text"), "Ann");
    EXPECT_EQ(other.readNumber("number"), -2.5);
    EXPECT_EQ(other.getData<std::vector<AmountVO>>("records"), amounts);
    EXPECT_FALSE(CookieUtil("Tin").getProperty("text"));

    other.deleteData("records");
    EXPECT_FALSE(cookie.getData<std::vector<AmountVO>>("records"));
}

TEST_F(CookieUtilTest, ANumberIsStoredAsACompressedBigEndianDouble)
{
    cookie.writeNumber("number", -2.5);
    // -2.5 is -1.25 times 2, which as a big-endian double begins with the bytes c0 04. The store
    // holds these eight bytes compressed.
    EXPECT_EQ(zlibDecompress(amf::fromValue<QByteArray>(store.value("number")).value()),
              QByteArray::fromHex("c004000000000000"));
}

TEST_F(CookieUtilTest, WhatIsUnreadableReadsAsNoneAndOnlyDamageIsAnError)
{
    store.set("text", "plain");
    store.set("damaged", QByteArray("no zlib"));
    store.set("short", zlibCompress(QByteArray::fromHex("0540")));
    // A missing key or a plain text is simply no record and logs nothing. Bytes that do not
    // decompress, or that end too soon, count as damage: the two reads below log two errors
    // together.
    const std::pair<const char*, int> cases[] = {{"missing", 0}, {"text", 0}, {"damaged", 2}, {"short", 2}};
    for (const auto& [key, errors] : cases) {
        const int before = log.count("ERROR CookieUtil.");
        EXPECT_TRUE(std::isnan(cookie.readNumber(key))) << key;
        EXPECT_FALSE(cookie.getData<double>(key)) << key;
        EXPECT_EQ(log.count("ERROR CookieUtil.") - before, errors) << key;
    }
    // A sound record of another type also reads as none.
    cookie.setData("date", clock.now());
    EXPECT_FALSE(cookie.getData<AmountVO>("date"));
}

} // namespace
} // namespace spincup
