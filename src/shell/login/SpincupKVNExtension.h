#pragma once

#include "platform/device/SocialLogin.h"
#include "server/bridge/KVNExtension.h"

namespace spincup {

/// The device bridge of phones, tablets and the desktop that stands in for them. It is made by the facade,
/// `KVNExtensionServer`, which is also the way to it.
class SpincupKVNExtension final : public IKVNExtension {
public:
    /// Makes the class known to the facade.
    static void registerClass();

    /// The e-mail address of the last social login's profile, until the player logs out.
    static OptionalText& emailProvided();

    /// A service that fails to start is logged, and what needs it answers false or none.
    SpincupKVNExtension();

    bool isOnline() override;
    bool isInstalled(const QString& packageName) override;
    OptionalText getDeviceId() override;
    OptionalText getUsernames() override;
    OptionalText getInstallReferrer() override;
    OptionalText getMacAddress() override;
    OptionalText getExternalFileLocation(const QString&) override { return std::nullopt; }
    bool hasNativeStringFunction(const QString&) override { return true; }
    /// Every answer goes to the callback of the latest call.
    void fbLogin(const QObject* owner, LoginCallback callback) override;
    bool isIOS() const override { return iOS_; }

private:
    void startServices();
    void loginHandler(const SocialLogin::Answer& answer);
    void profileCallback(const QString& uid, const QString& name, const OptionalText& email);
    void answer(const QString& playerId, const QString& text) const;

    bool iOS_ = false;
    SocialLogin* socialLogin_ = nullptr;
    /// Null on iOS, which has no use for it.
    std::unique_ptr<KVNExtension> android_;
    LoginCallback loginCallback_;
};

} // namespace spincup
