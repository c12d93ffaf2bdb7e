/*
 * Collects ids as a set, turning a repeated one away with a logged error, and then reports itself
 * ready.
 */
#include "server/social/GiftList.h"

#include "platform/runtime/Logging.h"

namespace spincup {

void GiftList::addGifts(const QStringList& ids)
{
    Logging::debug("GiftList.addGifts(players: ", ids, ")");
    for (const QString& id : ids)
        addGift(id);
    // Set last, so observers find the ids in place.
    setReady(true);
}

void GiftList::addGift(const QString& id)
{
    if (playerGifts_.contains(id)) {
        Logging::error("GiftList.addGift() : ERROR : This player has a gift in the list: ", id);
        return;
    }
    playerGifts_.insert(id);
    Logging::debug("GiftList.addGift(player: ", id, "): Player added");
}

} // namespace spincup
