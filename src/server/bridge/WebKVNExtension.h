#pragma once

#include "server/bridge/IKVNExtension.h"

namespace spincup {

/// The bridge where there is no device: it knows nothing, and takes the network to be reachable.
class WebKVNExtension final : public IKVNExtension {
public:
    bool isOnline() override { return true; }
    bool isInstalled(const QString&) override { return false; }
    OptionalText getDeviceId() override { return std::nullopt; }
    OptionalText getUsernames() override { return std::nullopt; }
    OptionalText getInstallReferrer() override { return std::nullopt; }
    OptionalText getMacAddress() override { return std::nullopt; }
    OptionalText getExternalFileLocation(const QString&) override { return std::nullopt; }
    bool hasNativeStringFunction(const QString&) override { return false; }

    void fbLogin(const QObject*, LoginCallback callback) override
    {
        callback("0", "fbLogin not implemented on web extension", false);
    }
};

} // namespace spincup
