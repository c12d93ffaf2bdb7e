/*
 * Answers for the device on a desktop, using Qt and the stored preferences, with native calls
 * passed on to the `getInstance` objects where one knows the answer, so that a replacement
 * installed there is heard here too.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/storage/LocalStore.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInterface>
#include <QUuid>

#include <algorithm>
#include <stdexcept>

namespace spincup {

// Generated on the first call and read back from the preferences after that: 32 hexadecimal digits
// without braces or hyphens.
QString DesktopApplicationInfo::uniqueDeviceId()
{
    constexpr auto key = "deviceId";
    LocalStore& preferences = LocalStore::preferences();
    // The id is what a device logs in with, so it comes from the system's secure generator.
    if (!preferences.text(key))
        preferences.set(key, QUuid::createUuid().toString(QUuid::Id128));
    return *preferences.text(key);
}

bool DesktopNetworkInfo::isReachable() const
{
    const auto isUp = [](const QNetworkInterface& each) {
        return each.flags().testFlag(QNetworkInterface::IsUp);
    };
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), isUp);
}

// The extension's id and the arguments play no part. No value stands for a known function that has
// no answer, while an unknown name throws.
OptionalText DesktopNativeExtensions::call(const QString&, const QString& function,
                                           const std::optional<QStringList>&)
{
    if (function == "isOnline")
        return toText(NetworkInfo::getInstance().isReachable());
    if (function == "isInstalled")
        return toText(false);
    if (function == "getDeviceId")
        return ApplicationInfo::getInstance().uniqueDeviceId();
    if (function == "getUsernames")
        return R"([{"name":"desktop-noemail", "type":"desktop"}])";
    if (QStringList{"getInstallReferrer", "getMacAddress", "getExternalFileLocation"}.contains(function))
        return std::nullopt;
    throw std::invalid_argument("There is no native function " + function.toStdString());
}

// This returns to the caller, whose remaining code still runs.
void DesktopSystemServices::exit(int code)
{
    QCoreApplication::exit(code);
}

bool DesktopSystemServices::launch(const QUrl& link)
{
    return QDesktopServices::openUrl(link);
}

} // namespace spincup
