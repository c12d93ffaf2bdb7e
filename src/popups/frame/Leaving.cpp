/*
 * Passes an exit and a store link on to SystemServices; a std::exception from the exit is logged
 * and the caller runs on.
 */
#include "popups/frame/Leaving.h"

#include "platform/device/Device.h"
#include "platform/runtime/Logging.h"

namespace spincup {

void quitApplication(const char* errorPrefix)
{
    try {
        SystemServices::getInstance().exit(0);
    } catch (const std::exception& failure) {
        Logging::error(errorPrefix, failure.what());
    }
}

void openStorePage(const QString& packageId, const char* campaign)
{
    // The referrer is itself a list of pairs, so its "=" and "&" are written as %3D and %26 to
    // keep them out of the outer query.
    SystemServices::getInstance().openLink(
        concat("market://details?id=", packageId, "&referrer=utm_campaign%3D", campaign,
               "%26utm_medium%3Dcrossapp%26utm_source%3Dqrb%26utm_content%3Dqrb"));
}

} // namespace spincup
