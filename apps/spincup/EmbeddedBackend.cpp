#include "EmbeddedBackend.h"

#include "platform/storage/Folders.h"
#include "server/config/DefaultSettings.h"

namespace spincup {

EmbeddedBackend::EmbeddedBackend(const QDir& dataFolder, const QString& secret)
    : backend_({.dataFolder = dataFolder.filePath("practice"),
                .applicationFolder = Folders::getInstance().applicationFolder(),
                .secret = secret})
{
    for (const auto& [key, address] : front_.settings())
        setSetting(key, address);
}

} // namespace spincup
