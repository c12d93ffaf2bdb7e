#include "platform/clips/Fonts.h"

#include "platform/storage/Folders.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <future>

namespace spincup {
namespace {

// The font database lasts as long as the application object, which outlives a `ProcessScope`.
constexpr auto LOADED = "spincupFontsLoaded";

/// The font database may be filled from any thread. Tells whether there was a typeface.
bool addFonts(const QString& folder)
{
    bool added = false;
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.ttf"})) {
        QFontDatabase::addApplicationFont(file.filePath());
        added = true;
    }
    return added;
}

/// The loading under way, for the application object that it was begun for.
struct Loading {
    const QObject* application = nullptr;
    std::future<bool> added;
};

Loading& loading()
{
    static Loading current;
    return current;
}

} // namespace

void startLoadingFonts()
{
    if (qGuiApp->property(LOADED).toBool() || loading().application == qGuiApp)
        return;
    loading() = {qGuiApp, std::async(std::launch::async, addFonts,
                                     Folders::getInstance().applicationFolder() + "/fonts")};
}

void loadFonts()
{
    if (qGuiApp->property(LOADED).toBool())
        return;
    startLoadingFonts();
    const bool added = std::exchange(loading(), {}).added.get();
    qGuiApp->setProperty(LOADED, added);
}

} // namespace spincup
