/*
 * Joins a Base64 message to a keyed digest, and takes such a text apart again. The digest covers
 * the plain message, not its Base64 form, so decoding has to restore exactly the text that was
 * signed before the two digests can be compared.
 */
#include "core/SHAEncoder.h"

#include "core/ISettingsSource.h"
#include "platform/runtime/Logging.h"

#include <QCryptographicHash>

namespace spincup {
namespace {

constexpr QLatin1StringView SEPARATOR("||");

QString digestOf(const QString& message, const QString& secret)
{
    // `toHex()` writes lower case and the check compares case, so a digest in upper case does not
    // match.
    return QCryptographicHash::hash((message + SEPARATOR + secret).toUtf8(), QCryptographicHash::Md5).toHex();
}

/// Messages hold receipts and a digest vouches for its message, so the log shows the steps only.
void logSteps(std::initializer_list<const char*> steps)
{
    for (const char* step : steps)
        Logging::debug(step, Logging::WITHHELD);
}

} // namespace

QString SHAEncoder::kvnEncodeString(const QString& text, const QString& secret)
{
    logSteps({"plain : ", "MD5 hash : ", "wiredText : "});
    // Both parts must be built from the replaced text, or the decoded message would not fit its
    // digest.
    const QString message = usAsciiOnly(text);
    return base64Encode(message) + SEPARATOR + digestOf(message, secret);
}

SHAEncoder::Decoded SHAEncoder::kvnDecodeString(const QString& signedText, const QString& secret)
{
    logSteps({"cyphered : "});
    // Base64 never contains "|", so the first separator is where the message ends.
    const qsizetype separator = signedText.indexOf(SEPARATOR);
    if (separator < 0)
        return {std::nullopt, "invalid format, no pipe-chars"};
    logSteps({"Json : ", "Passed Hash : ", "Generated Hash : "});
    const QString message = base64Decode(signedText.left(separator));
    if (signedText.mid(separator + SEPARATOR.size()) != digestOf(message, secret))
        return {std::nullopt,
                concat("Passed hash:", Logging::WITHHELD, " Generated hash:", Logging::WITHHELD)};
    return {message, {}};
}

QString SHAEncoder::usAsciiOnly(QString text)
{
    // Works on UTF-16 units: "é" becomes "~", an emoji outside the basic plane "~~", and a line
    // break "~".
    std::ranges::replace_if(
        text, [](QChar unit) { return unit < u' ' || unit > u'~'; }, QChar('~'));
    return text;
}

QString SHAEncoder::base64Encode(const QString& text)
{
    return text.toUtf8().toBase64();
}

QString SHAEncoder::base64Decode(const QString& encoded)
{
    return QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
}

QString SHAEncoder::configuredSecret()
{
    return bundleSetting(SECRET_SETTING).value_or("");
}

} // namespace spincup
