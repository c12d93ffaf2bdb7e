/*
 * Stores numbers and records as compressed byte blocks in a named local store and reads them back.
 * Numbers are laid out as raw bytes and records as AMF, and both go through writeBlock() and
 * readBlock(), which also supply the log lines.
 */
#include "core/CookieUtil.h"

#include "platform/amf/Encoding.h"
#include "platform/runtime/Logging.h"
#include "platform/storage/Zlib.h"

#include <QtEndian>

namespace spincup {

void CookieUtil::writeNumber(const QString& key, double value)
{
    QByteArray bytes(sizeof value, '\0');
    // A fixed byte order, so the stored form does not depend on the processor.
    qToBigEndian(value, bytes.data());
    // The write itself happens in the argument, so this log call cannot be removed without losing
    // it.
    Logging::debug("CookieUtil.writeNumber(): ", writeBlock(key, bytes));
}

double CookieUtil::readNumber(const QString& key) const
{
    constexpr auto prefix = "CookieUtil.readNumber(): ";
    const std::optional<QByteArray> bytes = readBlock(prefix, key);
    if (bytes && bytes->size() >= qsizetype{sizeof(double)})
        return qFromBigEndian<double>(bytes->constData());
    // A missing block is no error and is not logged here; readBlock() has already logged one that
    // cannot be decompressed.
    if (bytes)
        Logging::error(prefix, describe(key), " is too short for a number");
    return NOT_A_NUMBER;
}

void CookieUtil::deleteData(const QString& cookieVar)
{
    Logging::info("CookieUtil.deleteData(): ", describe(cookieVar));
    deleteProperty(cookieVar);
}

void CookieUtil::writeValue(const QString& key, const amf::Value& value)
{
    Logging::info("CookieUtil.setData(): ", writeBlock(key, amf::encode(value)));
}

amf::Value CookieUtil::readValue(const QString& key) const
{
    constexpr auto prefix = "CookieUtil.getData(): ";
    try {
        const std::optional<QByteArray> bytes = readBlock(prefix, key);
        return bytes ? amf::decode(*bytes) : amf::Value();
    } catch (const amf::FormatError& error) {
        // Data that cannot be decoded becomes the same null value as a missing key.
        Logging::error(prefix, error.what());
        return {};
    }
}

QString CookieUtil::writeBlock(const QString& key, const QByteArray& bytes)
{
    const QByteArray block = zlibCompress(bytes);
    store_->set(key, block);
    return concat(describe(key), " write - size -> ", block.size(), " (uncompressed: ", bytes.size(), ")");
}

std::optional<QByteArray> CookieUtil::readBlock(const char* logPrefix, const QString& key) const
{
    // Has to outlive `block`, which points into it.
    const amf::Value stored = store_->value(key);
    const auto* block = stored.getIf<QByteArray>();
    // A text stored by setProperty() is no byte array, so it reads as none here.
    if (!block)
        return std::nullopt;
    std::optional<QByteArray> bytes = zlibDecompress(*block);
    if (bytes)
        Logging::info(logPrefix, describe(key), " read - size -> ", bytes->size(),
                      " (compressed: ", block->size(), ")");
    else
        Logging::error(logPrefix, describe(key), " cannot be decompressed");
    return bytes;
}

} // namespace spincup
