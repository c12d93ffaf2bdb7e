#pragma once

#include "platform/runtime/Text.h"

#include <QStringList>
#include <QUrl>

#include <optional>

// What a device offers. Each `getInstance` gives the desktop's implementation, unless another has been
// installed with `ProcessScope::provide`.

namespace spincup {

/// Facts about the device and what is installed on it.
class ApplicationInfo {
public:
    static ApplicationInfo& getInstance();

    virtual ~ApplicationInfo() = default;
    virtual QString uniqueDeviceId() = 0;

    /// The name and version of the device's system.
    virtual QString versionText() const = 0;

    /// Whether an installed application opens addresses that begin with `scheme`, such as "mailto://".
    virtual bool isUrlSchemeSupported(const QString& scheme) const = 0;
};

/// The state of the device's network.
class NetworkInfo {
public:
    static NetworkInfo& getInstance();

    virtual ~NetworkInfo() = default;
    virtual bool isReachable() const = 0;
};

/// The native extensions that were packaged with the application.
class NativeExtensions {
public:
    static NativeExtensions& getInstance();

    virtual ~NativeExtensions() = default;
    virtual bool hasContext(const QString& extensionId) const = 0;

    /// Calls a native function with one list argument, or with none at all. An answer that is no text is
    /// none. Throws a `std::exception` when the function is unknown or fails.
    virtual OptionalText call(const QString& extensionId, const QString& function,
                              const std::optional<QStringList>& arguments) = 0;
};

/// What the application may ask of the system that runs it.
class SystemServices {
public:
    static SystemServices& getInstance();

    virtual ~SystemServices() = default;
    virtual void setKeepAwake(bool keepAwake) = 0;

    /// Ends the application once control is back in the event loop.
    virtual void exit(int code) = 0;

    /// Opens a web page or a store's page outside the application. Any other address is logged and refused.
    bool openLink(const QString& address);

protected:
    virtual bool launch(const QUrl& link) = 0;
};

} // namespace spincup
