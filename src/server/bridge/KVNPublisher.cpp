/*
 * Names the messages for a hosting page, packs their details into a map and passes them to
 * publishToExternalInterface, which logs the type.
 */
#include "server/bridge/KVNPublisher.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void KVNPublisher::publishBuyProductFromFBCredits(int productId, const QString& productType)
{
    publishToExternalInterface(ExternalMessageType::FB_CREDITS,
                               {{"productId", productId}, {"productType", productType}});
}

void KVNPublisher::publishInviteFriends()
{
    publishToExternalInterface(ExternalMessageType::INVITE_FRIENDS);
}

// Without an option, RELOAD_OPTION_APP is taken.
void KVNPublisher::publishAppReload(std::optional<ExternalMessageOption> reloadOption)
{
    const ExternalMessageOption option = reloadOption.value_or(ExternalMessageOption::RELOAD_OPTION_APP);
    publishToExternalInterface(ExternalMessageType::APP_RELOAD, {{"option", option.label()}});
}

// The details are dropped and do not reach the log, so a product id, for example, will not be
// found there.
void KVNPublisher::publishToExternalInterface(ExternalMessageType msgType, const QVariantMap&)
{
    Logging::debug("KVNPublisher.publishToExternalInterface(): Msg=", msgType);
}

} // namespace spincup
