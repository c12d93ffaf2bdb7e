/*
 * Checks what is kept on disk and how names become paths. The store tests call restart() to
 * replace the process scope over a data folder, so a value read afterwards must come from disk and
 * not from memory. Stores that can't be read or written are expected to log an error and work on.
 * The remaining tests cover zlib streams, the resolving of names and addresses, and settings.
 */
#include "platform/device/Device.h"
#include "platform/storage/Folders.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/SettingsBundles.h"
#include "platform/storage/Zlib.h"
#include "support/ScopedTest.h"

#include <QTemporaryDir>

namespace spincup {
namespace {

/// Several runs of the application over one data folder.
class LocalStoreTest : public testing::Test {
protected:
    void restart(const QString& dataFolder)
    {
        // emplace() ends the old scope before the new one is made. The data folder has to be set
        // again each time, before any store is used.
        scope.emplace(std::make_unique<SteppedScheduler>());
        Folders::getInstance().setDataFolder(dataFolder);
    }
    void restart() { restart(folder.filePath("data")); }
    void SetUp() override { restart(); }

    CapturedLog log;
    QTemporaryDir folder;
    // Declared last so that it ends first, while the folder and the log still exist.
    std::optional<ProcessScope> scope;
};

TEST_F(LocalStoreTest, KeepsValuesAcrossRunsAndStoresApart)
{
    LocalStore::named("a").set("key", "old");
    LocalStore::named("a").set("key", "new");
    // The empty text is a key like any other, and bytes must come back as bytes.
    LocalStore::named("a").set("", QByteArray("bytes"));
    LocalStore::named("a").set("gone", 1);
    LocalStore::named("a").remove("gone");
    // A store name with a path in it must not reach the preferences, which are read back below.
    LocalStore::named("../preferences").set("key", "astray");
    restart();

    EXPECT_EQ(LocalStore::named("a").text("key"), "new");
    EXPECT_TRUE(LocalStore::named("a").value("") == QByteArray("bytes"));
    EXPECT_TRUE(LocalStore::named("a").value("gone").isNull());
    EXPECT_EQ(LocalStore::preferences().text("key"), std::nullopt);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(LocalStoreTest, KeepsNothingWithoutADataFolder)
{
    // An empty folder name means that there is no data folder, so values last only for the run.
    restart({});
    LocalStore::named("a").set("key", "value");
    EXPECT_EQ(LocalStore::named("a").text("key"), "value");
    restart({});
    EXPECT_EQ(LocalStore::named("a").text("key"), std::nullopt);
}

TEST_F(LocalStoreTest, ADamagedStoreReadsAsEmptyAndWorksOn)
{
    LocalStore::named("a").set("key", "value");
    QFile file(folder.filePath("data/stores/a.store"));
    // The file is already there once set() has returned. Losing a single byte at its end is enough
    // to make the whole store unreadable.
    ASSERT_TRUE(file.resize(file.size() - 1));
    restart();
    EXPECT_EQ(LocalStore::named("a").text("key"), std::nullopt);

    LocalStore::named("a").set("key", "again");
    restart();
    EXPECT_EQ(LocalStore::named("a").text("key"), "again");
    // The damaged file is reported once; the store written after it loads without an error.
    EXPECT_EQ(log.count("ERROR LocalStore.load()"), 1);
}

TEST_F(LocalStoreTest, AFailedWriteIsLoggedAndTheValueHoldsForTheRun)
{
    // /dev/null is not a directory, so nothing can be created below it, whatever rights the user
    // has.
    restart("/dev/null/data");
    LocalStore::named("a").set("key", "value");
    EXPECT_EQ(LocalStore::named("a").text("key"), "value");
    EXPECT_TRUE(log.contains("ERROR LocalStore.save()"));
}

TEST_F(LocalStoreTest, TheDeviceIdLastsAsLongAsTheDataFolder)
{
    const QString id = ApplicationInfo::getInstance().uniqueDeviceId();
    restart();
    EXPECT_EQ(ApplicationInfo::getInstance().uniqueDeviceId(), id);
    restart(folder.filePath("other"));
    EXPECT_NE(ApplicationInfo::getInstance().uniqueDeviceId(), id);
}

TEST(Zlib, SpeaksPlainStreamsWithinALimit)
{
    EXPECT_EQ(zlibCompress("abc"), QByteArray::fromHex("78014b4c4a0600024d0127"));
    const QByteArray stream = QByteArray::fromHex("789c4b4c4a0600024d0127"); // at zlib's default level
    EXPECT_EQ(zlibDecompress(stream), "abc");
    // A zlib stream ends with a checksum, so changing its last byte must make it fail although the
    // data before it is intact.
    EXPECT_FALSE(zlibDecompress(stream.chopped(1) + '\0'));

    const QByteArray large(100'000, 'x');
    // The limit applies to the size after decompression: 100,000 bytes pass at exactly that limit
    // and fail at 99,999.
    EXPECT_EQ(zlibDecompress(zlibCompress(large), large.size()), large);
    EXPECT_FALSE(zlibDecompress(zlibCompress(large), large.size() - 1));
}

using StorageTest = ScopedTest;

TEST_F(StorageTest, ANameCannotLeaveItsFolder)
{
    EXPECT_EQ(resolveInside("app:/icons", "./a/b..c.png"), "app:/icons/a/b..c.png");
    // A percent sign that begins no escape is an ordinary character, so this name is allowed.
    EXPECT_EQ(resolveInside("/icons/", "100%.png"), "/icons/100%.png");
    // Escapes are seen through, so "%2e%2E/a" counts as "../a", and a backslash is refused like a
    // slash that leads out. An absolute path or a scheme would ignore the folder altogether.
    for (const char* name : {"", "..", "../a", "a/../../b", "/etc/passwd", "//host/a", "file:a",
                             "http://host/a", "..\\a", "%2e%2E/a", "..%2fa", "a%00.png"})
        EXPECT_EQ(resolveInside("/icons", name), std::nullopt) << name;
}

TEST_F(StorageTest, AddressesResolveToLocalFiles)
{
    Folders& folders = Folders::getInstance();
    folders.setApplicationFolder("/installed");
    const std::vector<std::pair<QString, OptionalText>> cases{
        {"app:/a/b.ogg", "/installed/a/b.ogg"},
        {"app://a", "/installed/a"},
        {"./a", "/installed/a"},
        {"file:///my%20movies/a", "/my movies/a"},
        {"/a", "/a"},
        {"app:/a/../../b", std::nullopt},
        {"../a", std::nullopt},
        {"ftp://host/a", std::nullopt},
    };
    for (const auto& [address, path] : cases)
        EXPECT_EQ(folders.localPath(address), path) << qPrintable(address);
}

TEST_F(StorageTest, LaterSettingsOverrideEarlierOnesUnlessTheirTextIsMalformed)
{
    SettingsBundles& bundles = SettingsBundles::getInstance();
    EXPECT_FALSE(bundles.load("b", "kept=1\nurl=old"));
    // Blank lines and notes are skipped, line ends may be of either kind and spaces around name
    // and value are dropped. Only the first = divides the line, so the address keeps its own = and
    // #.
    EXPECT_FALSE(bundles.load("b", "# note\r\n\r\n url = http://a/?x=1#y \r\nempty="));
    // Returns the number of the malformed line, counted from 1. The whole text is then dropped, so
    // the kept=2 before it has no effect either.
    EXPECT_EQ(bundles.load("b", "kept=2\nnonsense"), 2);

    EXPECT_EQ(bundles.lookUp("b", "kept"), "1");
    EXPECT_EQ(bundles.lookUp("b", "url"), "http://a/?x=1#y");
    // A setting without a value reads as an empty text, which differs from one that was never set.
    EXPECT_EQ(bundles.lookUp("b", "empty"), "");
    EXPECT_EQ(bundles.lookUp("b", "absent"), std::nullopt);
    EXPECT_EQ(bundles.lookUp("other", "kept"), std::nullopt);
}

} // namespace
} // namespace spincup
