/*
 * Picks the object behind each device interface, a desktop one unless another was provided, and
 * filters the links that leave the application.
 */
#include "platform/device/Device.h"

#include "platform/device/DesktopDevice.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"

namespace spincup {

ApplicationInfo& ApplicationInfo::getInstance()
{
    return ProcessScope::instance<ApplicationInfo, DesktopApplicationInfo>();
}

NetworkInfo& NetworkInfo::getInstance()
{
    return ProcessScope::instance<NetworkInfo, DesktopNetworkInfo>();
}

NativeExtensions& NativeExtensions::getInstance()
{
    return ProcessScope::instance<NativeExtensions, DesktopNativeExtensions>();
}

SystemServices& SystemServices::getInstance()
{
    return ProcessScope::instance<SystemServices, DesktopSystemServices>();
}

bool SystemServices::openLink(const QString& address)
{
    const QUrl link(address);
    if (link.isValid() && QStringList{"http", "https", "market"}.contains(link.scheme()))
        return launch(link);
    Logging::error("SystemServices.openLink(): Refused a link with the scheme '", link.scheme(), "'");
    return false;
}

} // namespace spincup
