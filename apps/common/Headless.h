#pragma once

#include <QTemporaryDir>

namespace spincup {

/// Made before the application object, it keeps a developer's program off the user's screen, speakers and
/// folders.
class Headless {
public:
    Headless()
    {
        for (const char* folder : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
            qputenv(folder, home_.path().toLocal8Bit());
        qputenv("ALSOFT_DRIVERS", "null");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private:
    QTemporaryDir home_;
};

} // namespace spincup
