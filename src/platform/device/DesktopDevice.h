#pragma once

#include "platform/device/Device.h"

namespace spincup {

/// A desktop has no id to give, so one is generated and kept in the preferences.
class DesktopApplicationInfo : public ApplicationInfo {
public:
    QString uniqueDeviceId() override;
    QString versionText() const override { return "Desktop"; }
    bool isUrlSchemeSupported(const QString&) const override { return false; }
};

/// A desktop that says that it runs iOS, to reach what the application does only there.
class IosStandInApplicationInfo : public DesktopApplicationInfo {
public:
    QString versionText() const override { return "iOS stand-in"; }
};

/// Loopback counts as a network, since the server may run on this very machine.
class DesktopNetworkInfo : public NetworkInfo {
public:
    bool isReachable() const override;
};

/// Answers for any extension as a device does that has one anonymous account, no store and no other
/// applications.
class DesktopNativeExtensions : public NativeExtensions {
public:
    bool hasContext(const QString&) const override { return true; }
    OptionalText call(const QString& extensionId, const QString& function,
                      const std::optional<QStringList>& arguments) override;
};

/// Links go to the desktop's browser.
class DesktopSystemServices : public SystemServices {
public:
    /// When a desktop's screen sleeps is left to its user.
    void setKeepAwake(bool) override {}
    void exit(int code) override;

protected:
    bool launch(const QUrl& link) override;
};

} // namespace spincup
