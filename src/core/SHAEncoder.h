#pragma once

#include "platform/runtime/Text.h"

namespace spincup {

/// Signs and checks the texts that travel to and from the purchase back end: the message in Base64, "||",
/// and the MD5 (whatever the name says) of the message, "||" and a secret that both ends hold.
/// With the secret passed in, it may be used from any thread.
class SHAEncoder {
public:
    static constexpr auto SECRET_SETTING = "signing-secret";

    struct Decoded {
        /// None when the check has failed.
        OptionalText message;
        QString error;
    };

    SHAEncoder() = delete;

    /// Signs `usAsciiOnly(text)`.
    static QString kvnEncodeString(const QString& text, const QString& secret = configuredSecret());
    static Decoded kvnDecodeString(const QString& signedText, const QString& secret = configuredSecret());

    /// `text` with "~" in place of every code unit that is not printable ASCII.
    static QString usAsciiOnly(QString text);
    static QString base64Encode(const QString& text);
    static QString base64Decode(const QString& encoded);

private:
    static QString configuredSecret();
};

} // namespace spincup
