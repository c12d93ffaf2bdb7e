#pragma once

#include "server/bridge/IKVNExtension.h"

namespace spincup {

/// The bridge over the app's own native extension. A call that fails gives none or false, and an `error`.
class KVNExtension final : public IKVNExtension {
public:
    bool isOnline() override { return callNativeFlagFunction("isOnline"); }
    bool isInstalled(const QString& packageName) override
    {
        return callNativeFlagFunction("isInstalled", {packageName});
    }
    OptionalText getDeviceId() override { return callNativeStringFunction("getDeviceId"); }
    OptionalText getUsernames() override { return callNativeStringFunction("getUsernames"); }
    OptionalText getInstallReferrer() override { return callNativeStringFunction("getInstallReferrer"); }
    OptionalText getMacAddress() override { return callNativeStringFunction("getMacAddress"); }
    OptionalText getExternalFileLocation(const QString& fileWithRelativePath) override
    {
        return callNativeStringFunction("getExternalFileLocation", {fileWithRelativePath});
    }

    /// Finds out by running the function, without arguments. It signals no error.
    bool hasNativeStringFunction(const QString& methodName) override;
    void fbLogin(const QObject* owner, LoginCallback callback) override;

private:
    OptionalText callNativeStringFunction(const QString& name, const QStringList& arguments = {});
    bool callNativeFlagFunction(const QString& name, const QStringList& arguments = {});
};

} // namespace spincup
