/*
 * Holds each store in memory as one AMF object, read when the store is first asked for and written
 * back whole by every `set`. `inFile` hands out one instance per file name within a
 * `ProcessScope`, so callers that use the same name share their content instead of overwriting
 * each other's file. Without a data folder the path stays empty, and the values live in memory
 * only.
 */
#include "platform/storage/LocalStore.h"

#include "platform/amf/Encoding.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Zlib.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <map>

namespace spincup {
namespace {

constexpr auto STORES_FOLDER = "stores";
constexpr auto PREFERENCES_FILE = "preferences.store";

struct OpenStores {
    std::map<QString, std::unique_ptr<LocalStore>> byFileName;
};

/// A store's file is a zlib stream, whose checksum shows damage, of one AMF 3 object.
std::optional<amf::Object> parseStore(const QByteArray& file)
{
    try {
        const amf::Value value = amf::decode(zlibDecompress(file).value_or(QByteArray()));
        const auto* object = value.getIf<amf::Object>();
        return object ? std::optional(*object) : std::nullopt;
    } catch (const amf::FormatError&) {
        return std::nullopt;
    }
}

} // namespace

LocalStore::LocalStore(const QString& fileName)
{
    // Read only once, so a later `setDataFolder` does not move a store that is already open.
    const QString& folder = Folders::getInstance().dataFolder();
    if (folder.isEmpty())
        return;
    path_ = QDir(folder).filePath(fileName);
    load();
}

LocalStore& LocalStore::named(const QString& name)
{
    // Encoding turns the name "a/b" into "a%2Fb", which keeps every store a single file directly
    // in the stores folder.
    return inFile(concat(STORES_FOLDER, "/", QString::fromLatin1(QUrl::toPercentEncoding(name)), ".store"));
}

LocalStore& LocalStore::preferences()
{
    return inFile(PREFERENCES_FILE);
}

bool LocalStore::keepsDataIn(const QString& path)
{
    // Only the first step counts, seen from the data folder: with "/d" as that folder,
    // "/d/stores/a.store" gives "stores", while "/e/x" gives ".." and matches neither.
    const QString top = QDir(Folders::getInstance().dataFolder()).relativeFilePath(path).section('/', 0, 0);
    return top == STORES_FOLDER || top == PREFERENCES_FILE;
}

LocalStore& LocalStore::inFile(const QString& fileName)
{
    // A new name gets an empty slot here, filled just below. The map owns the stores by pointer,
    // so references handed out earlier stay valid as it grows.
    auto& store = ProcessScope::instance<OpenStores>().byFileName[fileName];
    if (!store)
        store.reset(new LocalStore(fileName));
    return *store;
}

amf::Value LocalStore::value(const QString& key) const
{
    const amf::Value* stored = content_.find(key);
    return stored ? *stored : amf::Value();
}

OptionalText LocalStore::text(const QString& key) const
{
    const amf::Value stored = value(key);
    const auto* text = stored.getIf<QString>();
    return text ? OptionalText(*text) : std::nullopt;
}

void LocalStore::set(const QString& key, amf::Value value)
{
    // Erasing first leaves the key in the object once at most, and moves it to the end when it is
    // set again. A null value is not stored, which is how `remove` works.
    std::erase_if(content_.members, [&](const auto& member) { return member.first == key; });
    if (!value.isNull())
        content_.members.emplace_back(key, std::move(value));
    save();
}

void LocalStore::remove(const QString& key)
{
    set(key, {});
}

void LocalStore::load()
{
    QFile file(path_);
    if (!file.exists())
        return;
    // A file that does not open and one that does not parse end alike: the content stays empty,
    // and the file stays as it is until the next `set`.
    if (const auto content = file.open(QIODevice::ReadOnly) ? parseStore(file.readAll()) : std::nullopt)
        content_ = *content;
    else
        Logging::error("LocalStore.load(): Cannot read ", path_, ", starting empty");
}

void LocalStore::save() const
{
    if (path_.isEmpty())
        return;
    // `QSaveFile` does not create folders, and the stores folder is missing before the first named
    // store is saved.
    QDir().mkpath(QFileInfo(path_).path());
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner); // the device id and receipts are kept here
        file.write(zlibCompress(amf::encode(content_)));
        // `commit` also fails after an earlier write error, so the result of `write` needs no
        // check of its own.
        if (file.commit())
            return;
    }
    Logging::error("LocalStore.save(): Cannot write ", path_, ": ", file.errorString());
}

} // namespace spincup
