/*
 * Keeps one entry per player id with the callbacks, flag and handles that are still awaited.
 * Entries are made on demand by the adding methods; replies, which know just their handle, are
 * matched to an entry by searching the handle fields.
 */
#include "server/social/PlayerRequestFB.h"

#include "platform/runtime/Logging.h"

namespace spincup {

PlayerRequestFB* PlayerRequestFBList::newRequest(const QString& id, RequestHandle handle)
{
    if (hasRequest(id)) {
        Logging::error("PlayerRequestFBList.newRequest() : ERROR : Request already exists: (", id, ")");
        return nullptr;
    }
    // A std::map does not move its entries, so the pointer handed out holds until this one is
    // erased.
    PlayerRequestFB& request = requests_[id];
    request.playerId = id;
    request.asyncToken = handle;
    return &request;
}

PlayerRequestFB* PlayerRequestFBList::getRequest(const QString& id)
{
    return hasRequest(id) ? &requests_.at(id) : nullptr;
}

const PlayerRequestFB* PlayerRequestFBList::getAsyncRequest(RequestHandle handle) const
{
    return holderOf(handle, &PlayerRequestFB::asyncToken);
}

void PlayerRequestFBList::addProfileNameCallback(const QString& id, NameCallback callback)
{
    getOrMake(id).nameCallback = std::move(callback);
}

void PlayerRequestFBList::addAvatarCallback(const QString& id, AvatarCallback callback)
{
    getOrMake(id).avatarCallback = std::move(callback);
}

void PlayerRequestFBList::setAvatarAutoload(const QString& id, bool autoload)
{
    if (autoload)
        getOrMake(id).autoRequestAvatar = true;
    else
        clear(id, &PlayerRequestFB::autoRequestAvatar);
}

OptionalText PlayerRequestFBList::getPlayerIdFromLoader(RequestHandle loader) const
{
    const PlayerRequestFB* request = holderOf(loader, &PlayerRequestFB::avatarLoader);
    return request ? OptionalText(request->playerId) : std::nullopt;
}

// newRequest() cannot give null here, as it is called only for an id without an entry.
PlayerRequestFB& PlayerRequestFBList::getOrMake(const QString& id)
{
    return *(hasRequest(id) ? getRequest(id) : newRequest(id));
}

const PlayerRequestFB* PlayerRequestFBList::holderOf(RequestHandle handle,
                                                     RequestHandle PlayerRequestFB::*field) const
{
    const auto holder =
        std::ranges::find(requests_, handle, [&](const auto& entry) { return entry.second.*field; });
    // NONE is refused because entries without a request or load carry it, and the search would
    // return the first of those.
    return handle == RequestHandle::NONE || holder == requests_.end() ? nullptr : &holder->second;
}

} // namespace spincup
