#include "platform/clips/Fonts.h"

#include "platform/storage/Folders.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace spincup {

void loadFonts()
{
    // The font database lasts as long as the application object, which outlives a `ProcessScope`.
    constexpr auto LOADED = "spincupFontsLoaded";
    if (qGuiApp->property(LOADED).toBool())
        return;
    const QDir folder(Folders::getInstance().applicationFolder() + "/fonts");
    for (const QFileInfo& file : folder.entryInfoList({"*.ttf"})) {
        QFontDatabase::addApplicationFont(file.filePath());
        qGuiApp->setProperty(LOADED, true);
    }
}

} // namespace spincup
