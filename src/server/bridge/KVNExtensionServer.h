#pragma once

#include "platform/runtime/ProcessScope.h"
#include "server/bridge/IKVNExtension.h"

namespace spincup {

/// The one way to the device. It chooses a bridge on first use, and stays with it:
/// the mobile one if that is registered and works, else the web one.
class KVNExtensionServer {
public:
    using Factory = std::function<std::unique_ptr<IKVNExtension>()>;

    static constexpr auto MOBILE_BRIDGE_CLASS = "com.korvane.client.spincup.util.SpincupKVNExtension";

    /// Start-up does this before the first use.
    static void registerClass(const QString& className, Factory factory);
    static KVNExtensionServer& getInstance() { return ProcessScope::instance<KVNExtensionServer>(); }

    static bool isOnline();
    static void fbLogin(const QObject* owner, IKVNExtension::LoginCallback callback)
    {
        bridge().fbLogin(owner, std::move(callback));
    }
    static OptionalText getInstallReferrer() { return bridge().getInstallReferrer(); }
    /// The name of the device's preferred account, else of its first; empty without any.
    static QString getEmail();
    static OptionalText getMacAddress() { return bridge().getMacAddress(); }
    static OptionalText getDeviceId() { return bridge().getDeviceId(); }
    static OptionalText getUsernames() { return bridge().getUsernames(); }
    static bool isInstalled(const QString& packageName) { return bridge().isInstalled(packageName); }
    static OptionalText getExternalFileLocation(const QString& fileWithRelativePath)
    {
        return bridge().getExternalFileLocation(fileWithRelativePath);
    }
    static bool isIOS() { return bridge().isIOS(); }
    static bool isWebInstance();

private:
    friend class ProcessScope;
    KVNExtensionServer();

    static IKVNExtension& bridge() { return *getInstance().bridge_; }

    std::unique_ptr<IKVNExtension> bridge_;
};

} // namespace spincup
