/*
 * Checks the signed text format, which is the base64 of a message, two pipe characters and a
 * digest that depends on a secret. Encoding and decoding are compared with fixed values worked out
 * elsewhere, so an error made alike in both directions would still show.
 */
#include "core/SHAEncoder.h"

#include "FixedSettings.h"
#include "support/ScopedTest.h"

namespace spincup {
namespace {

using SHAEncoderTest = ScopedTest;

// Worked out with the base64 and md5sum commands.
const QString MESSAGE = R"({"a":"~"})";
// The base64 of MESSAGE.
const QString ENCODED = "eyJhIjoifiJ9";
// Belongs to MESSAGE under the secret `s3cret`; a test with another secret or message needs
// another digest.
const QString DIGEST = "032ee42a3924cf319155c9a358a36aa4";

TEST_F(SHAEncoderTest, SignsThePrintableFormOfATextWithTheConfiguredSecret)
{
    FixedSettings::provide().values = {{"signing-secret", "s3cret"}};
    // Encoding replaces the é with `~` before signing, so the result equals that for MESSAGE, and
    // decoding cannot bring the é back.
    EXPECT_EQ(SHAEncoder::kvnEncodeString(R"({"a":"é"})"), ENCODED + "||" + DIGEST);
    EXPECT_EQ(SHAEncoder::kvnDecodeString(ENCODED + "||" + DIGEST).message, MESSAGE);
    EXPECT_EQ(SHAEncoder::kvnDecodeString(SHAEncoder::kvnEncodeString("")).message, "");
    // The tab and the delete character give one `~` each. The emoji gives two, being two UTF-16
    // units in a QString.
    EXPECT_EQ(SHAEncoder::usAsciiOnly("a\t\x7f😀 "), "a~~~~ ");
}

TEST_F(SHAEncoderTest, RefusesWhatIsNotSignedWithTheSecret)
{
    EXPECT_EQ(SHAEncoder::kvnDecodeString(ENCODED, "s3cret").error, "invalid format, no pipe-chars");
    EXPECT_FALSE(SHAEncoder::kvnDecodeString(ENCODED + "||" + DIGEST, "other").message);
    // The digest must match to the letter: upper case, trailing pipes and an empty digest are all
    // refused.
    for (const QString& digest : {DIGEST.toUpper(), QString(DIGEST + "||"), QString()})
        EXPECT_FALSE(SHAEncoder::kvnDecodeString(ENCODED + "||" + digest, "s3cret").message);
}

TEST_F(SHAEncoderTest, NeitherTheLogNorAnErrorRevealsAMessageOrItsDigest)
{
    SHAEncoder::kvnEncodeString(MESSAGE, "s3cret");
    const QString error = SHAEncoder::kvnDecodeString(ENCODED + "||forged", "s3cret").error;
    EXPECT_TRUE(error.startsWith("Passed hash:"));
    // Both the log and the error text are searched for the message in plain and encoded form, the
    // right digest and the secret.
    for (const QString& secret : {MESSAGE, ENCODED, DIGEST, QString("s3cret")})
        EXPECT_FALSE(log.contains(secret) || error.contains(secret));
}

} // namespace
} // namespace spincup
