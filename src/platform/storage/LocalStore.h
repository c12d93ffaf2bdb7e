#pragma once

#include "platform/amf/Value.h"
#include "platform/runtime/Text.h"

namespace spincup {

/// Values by key, kept across runs in one file of the data folder. Each change replaces the file atomically
/// before it returns; a write that fails is logged, and a damaged file reads as empty.
class LocalStore {
public:
    /// The one store of that name, which lasts as long as the `ProcessScope`.
    static LocalStore& named(const QString& name);

    /// The device's preferences for this application, apart from all named stores.
    static LocalStore& preferences();

    /// Whether that path in the data folder is the preferences, a named store or their folder.
    static bool keepsDataIn(const QString& path);

    LocalStore(const LocalStore&) = delete;
    LocalStore& operator=(const LocalStore&) = delete;

    /// Null when the key is absent.
    amf::Value value(const QString& key) const;

    /// None when the key is absent or holds no text.
    OptionalText text(const QString& key) const;

    void set(const QString& key, amf::Value value);
    void remove(const QString& key);

private:
    explicit LocalStore(const QString& fileName);

    static LocalStore& inFile(const QString& fileName);
    void load();
    void save() const;

    QString path_;
    amf::Object content_;
};

} // namespace spincup
