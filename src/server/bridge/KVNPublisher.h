#pragma once

#include "core/values/ExternalMessageOption.h"
#include "core/values/ExternalMessageType.h"

#include <QVariantMap>

namespace spincup {

/// The messages to a page that hosts the app. This client has no such page, so they only reach the log.
class KVNPublisher {
public:
    static constexpr auto PRODUCT_TYPE_GAME_CASH = "GameCash";
    static constexpr auto PRODUCT_TYPE_GAME_GOLD = "GameGold";
    static constexpr auto PRODUCT_TYPE_SLOT = "Slot";
    static constexpr auto PRODUCT_TYPE_VIRTUAL_GOOD = "VirtualGood";

    KVNPublisher() = delete;

    static void publishBuyProductFromFBCredits(int productId, const QString& productType);
    static void publishInviteFriends();
    static void publishAppReload(std::optional<ExternalMessageOption> reloadOption = {});
    static void publishToExternalInterface(ExternalMessageType msgType, const QVariantMap& msgDetails = {});
};

} // namespace spincup
