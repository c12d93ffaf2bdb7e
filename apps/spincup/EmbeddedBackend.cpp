#include "EmbeddedBackend.h"

#include "core/SHAEncoder.h"
#include "platform/storage/Folders.h"
#include "practice/Secrets.h"
#include "server/config/DefaultSettings.h"

namespace spincup {

EmbeddedBackend::EmbeddedBackend(const QDir& dataFolder)
    : secret_(practice::loadOrCreateSecret(dataFolder.filePath("signing-secret"))),
      backend_({.dataFolder = dataFolder.filePath("practice"),
                .applicationFolder = Folders::getInstance().applicationFolder(),
                .secret = secret_})
{
    setSetting(SHAEncoder::SECRET_SETTING, secret_);
    for (const auto& [key, address] : front_.settings())
        setSetting(key, address);
}

} // namespace spincup
