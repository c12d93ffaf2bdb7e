/*
 * Starts the desktop client: options, application, process scope and settings in that order, then
 * play() prepares folders and the signing secret and opens the window. When no data server is
 * configured, a practice server starts in the background and the window's callback connects to it.
 * Start-up errors are thrown as runtime errors and end in a single call of fail().
 */
#include "EmbeddedBackend.h"
#include "Options.h"

#include "common/Heap.h"
#include "core/SHAEncoder.h"
#include "platform/clips/Fonts.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/runtime/Scheduler.h"
#include "platform/storage/Folders.h"
#include "platform/storage/SettingsBundles.h"
#include "practice/Secrets.h"
#include "practice/shop/PracticeStore.h"
#include "server/config/DefaultSettings.h"
#include "server/config/ServicesEnvironmentConfig.h"
#include "shell/application/SpincupMobile.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTemporaryFile>

#include <stdexcept>

using namespace spincup;

namespace {

/// The client's own storage is a folder apart, since the test screen can empty it.
void prepareFolders(const QDir& dataFolder)
{
    Folders& folders = Folders::getInstance();
    folders.setDataFolder(dataFolder.filePath("client"));
    // An existing folder may still be read-only, so a temporary file is really created in it; it
    // is removed again as soon as the check is done.
    if (!dataFolder.mkpath(folders.dataFolder()) || !QTemporaryFile(folders.dataFolder() + "/probe").open())
        throw std::runtime_error("Cannot write to the data folder " + dataFolder.path().toStdString() + ".");
    if (!QDir(folders.applicationFolder()).exists("ui"))
        throw std::runtime_error("The art folder " + folders.applicationFolder().toStdString() +
                                 " is missing.");
}

QString setting(const QString& key)
{
    // A missing setting and an empty one look the same to callers.
    return SettingsBundles::getInstance().lookUp(SpincupServicesEnvironmentConfig::BUNDLE, key).value_or("");
}

/// Unless a setting gives it, it is kept in the data folder, where a server of the player's own can share it.
QString signingSecret(const QDir& dataFolder)
{
    // A new secret is stored as a setting first, so the client's settings, the practice server and
    // the store all work with the same one.
    if (setting(SHAEncoder::SECRET_SETTING).isEmpty())
        setSetting(SHAEncoder::SECRET_SETTING,
                   practice::loadOrCreateSecret(dataFolder.filePath("signing-secret")));
    return setting(SHAEncoder::SECRET_SETTING);
}

QSize defaultWindowSize()
{
    const QSize wanted(1280, 840);
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.92;
    // With 1366x728 available, 92 percent is 1257x670, and 1280x840 shrinks to 1020x670 in its own
    // proportions. On a large screen boundedTo() keeps the window from growing past 1280x840.
    return wanted.scaled(room.boundedTo(wanted), Qt::KeepAspectRatio);
}

int play(const Options& options)
{
    const QDir dataFolder(options.dataFolder());
    prepareFolders(dataFolder);
    startLoadingFonts(); // while the rest starts
    SpincupMobile::prepareStartUp();
    const QString secret = signingSecret(dataFolder);
    // Declared before the window so that it outlives it: the window's callback refers to it.
    std::optional<EmbeddedBackend> backend;
    if (setting("data-server-url").isEmpty())
        backend.emplace(dataFolder, secret);
    practice::PracticeStore::install(dataFolder.filePath("practice"), secret); // a desktop has no store

    // The back end starts while the window shows its first frame, and is waited for only then.
    const auto connectClient = [&] {
        // Caught here and not left to main(), because Qt does not support exceptions that pass
        // through its event loop.
        try {
            backend->connectClient();
        } catch (const std::runtime_error& failure) {
            options.fail(failure.what());
        }
    };
    // Without a backend the callback is null; connectClient would dereference an empty optional.
    SpincupMobile window(options.windowSize().value_or(defaultWindowSize()), options.offerId(),
                         backend ? std::function<void()>(connectClient) : nullptr);
    window.setIcon(QIcon(Folders::getInstance().applicationFolder() + "/ui/icons/application.png"));
    window.show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    Logging::keepConsoleToOwnLines();
    shareHeaps();
    // Parsed before the application is made, so a bad argument is reported without opening a
    // display.
    const Options options(argc, argv);
    const QGuiApplication application(argc, argv);
    const ProcessScope scope(std::make_unique<SystemScheduler>());
    // Must come before play(), which looks up the server address and the secret among the
    // settings.
    options.applySettings();
    try {
        return play(options);
    } catch (const std::runtime_error& failure) {
        options.fail(failure.what());
    }
}
