#pragma once

#include "platform/device/DesktopDevice.h"
#include "platform/device/SocialLogin.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/ProcessScope.h"

namespace spincup {

/// A social login whose answer the test gives, when it pleases.
class ScriptedSocialLogin final : public SocialLogin {
public:
    static ScriptedSocialLogin& install()
    {
        return ProcessScope::provide<SocialLogin>(std::make_unique<ScriptedSocialLogin>());
    }

    void init(const QString&) override {}
    void openSession(const QStringList&, const QObject* owner,
                     std::function<void(const Answer&)> callback) override
    {
        // Nothing is answered here: the callback is kept, tied to its owner, until the test calls
        // it. A further session replaces it.
        answer = guarded(owner, std::move(callback));
    }
    void closeSessionAndClearToken() override {}
    OptionalText accessToken() const override { return "no-such-token"; }

    // Empty until openSession() has run; calling it earlier throws std::bad_function_call.
    std::function<void(const Answer&)> answer;
};

/// A device on which every other application is installed.
class CrowdedDevice final : public DesktopNativeExtensions {
public:
    static void install() { ProcessScope::provide<NativeExtensions>(std::make_unique<CrowdedDevice>()); }

    OptionalText call(const QString& extensionId, const QString& function,
                      const std::optional<QStringList>& arguments) override
    {
        return function == "isInstalled" ? "TRUE"
                                         : DesktopNativeExtensions::call(extensionId, function, arguments);
    }
};

class AnotherDevice final : public DesktopApplicationInfo {
public:
    QString uniqueDeviceId() override { return "another-device"; }
};

/// An iOS device that has only the maker's other game installed.
class IosDevice final : public IosStandInApplicationInfo {
public:
    static void install() { ProcessScope::provide<ApplicationInfo>(std::make_unique<IosDevice>()); }

    bool isUrlSchemeSupported(const QString& scheme) const override { return scheme == "kvnlfd://"; }
};

} // namespace spincup
