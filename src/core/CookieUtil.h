#pragma once

#include "platform/amf/Record.h"
#include "platform/storage/LocalStore.h"

namespace spincup {

/// A handle on one named store of the device. It keeps texts as they are, and numbers and records compressed.
/// Every change is on the device before it returns; what is missing or unreadable reads as none.
class CookieUtil {
public:
    explicit CookieUtil(const QString& cookieName) : name_(cookieName), store_(&LocalStore::named(cookieName))
    {}

    OptionalText getProperty(const QString& key) const { return store_->text(key); }
    void setProperty(const QString& key, const OptionalText& data) { store_->set(key, amf::toValue(data)); }
    void deleteProperty(const QString& key) { store_->remove(key); }

    void writeNumber(const QString& key, double value);
    /// Not-a-number in place of none.
    double readNumber(const QString& key) const;

    template <typename T>
    void setData(const QString& cookieVar, const T& cookieData)
    {
        writeValue(cookieVar, amf::toValue(cookieData));
    }

    /// None too when what is stored is no `T`.
    template <typename T>
    std::optional<T> getData(const QString& cookieVar) const
    {
        const amf::Value value = readValue(cookieVar);
        return value.isNull() ? std::nullopt : amf::fromValue<T>(value);
    }

    void deleteData(const QString& cookieVar);

private:
    void writeValue(const QString& key, const amf::Value& value);
    amf::Value readValue(const QString& key) const;

    /// Gives the rest of the log line that tells of it.
    QString writeBlock(const QString& key, const QByteArray& bytes);
    std::optional<QByteArray> readBlock(const char* logPrefix, const QString& key) const;
    QString describe(const QString& key) const { return concat("Cookie ", name_, ":", key); }

    QString name_;
    LocalStore* store_;
};

} // namespace spincup
