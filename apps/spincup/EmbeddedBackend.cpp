/*
 * Builds the practice server on a second thread and later hands its addresses to the client's
 * settings. The constructor returns at once; connectClient() is where the caller waits and where a
 * failed start surfaces.
 */
#include "EmbeddedBackend.h"

#include "platform/storage/Folders.h"
#include "server/config/DefaultSettings.h"

namespace spincup {

EmbeddedBackend::EmbeddedBackend(const QDir& dataFolder, const QString& secret)
{
    const practice::BackendOptions options{.dataFolder = dataFolder.filePath("practice"),
                                           .applicationFolder = Folders::getInstance().applicationFolder(),
                                           .secret = secret};
    // The options are copied because the local ones are gone before the thread ends. The future is
    // declared after the server, so its destructor waits for the thread while the server's storage
    // still exists.
    started_ = std::async(std::launch::async, [this, options] { server_.emplace(options); });
}

void EmbeddedBackend::connectClient()
{
    // Rethrows whatever the start threw, and makes the server visible to this thread. A future
    // gives its result once, so this must not run twice.
    started_.get();
    for (const auto& [key, address] : server_->front.settings())
        setSetting(key, address);
}

} // namespace spincup
