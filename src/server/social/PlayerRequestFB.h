#pragma once

#include "server/social/IFaceBook.h"

#include <map>

namespace spincup {

/// Tells one profile request or picture load from the others of its book.
enum class RequestHandle { NONE };

/// What is still awaited for one player.
struct PlayerRequestFB {
    QString playerId;
    /// Load the picture as soon as the profile has arrived.
    bool autoRequestAvatar = false;
    RequestHandle avatarLoader = RequestHandle::NONE;
    NameCallback nameCallback;
    AvatarCallback avatarCallback;
    /// The profile request.
    RequestHandle asyncToken = RequestHandle::NONE;

    bool hasValuableInfo() const
    {
        return autoRequestAvatar || avatarLoader != RequestHandle::NONE || nameCallback || avatarCallback;
    }
};

/// The book of pending requests by player id. Adding to an entry makes it if need be;
/// clearing a field drops an entry that then holds nothing of value.
class PlayerRequestFBList {
public:
    RequestHandle newHandle() { return RequestHandle{++handleCount_}; }

    /// Null if the id has an entry already.
    PlayerRequestFB* newRequest(const QString& id, RequestHandle handle = RequestHandle::NONE);
    PlayerRequestFB* getRequest(const QString& id);
    bool hasRequest(const QString& id) const { return requests_.contains(id); }
    const PlayerRequestFB* getAsyncRequest(RequestHandle handle) const;

    void addProfileNameCallback(const QString& id, NameCallback callback);
    NameCallback getProfileNameCallback(const QString& id) const
    {
        return read(id, &PlayerRequestFB::nameCallback);
    }
    void removeProfileNameCallback(const QString& id) { clear(id, &PlayerRequestFB::nameCallback); }

    void addAvatarCallback(const QString& id, AvatarCallback callback);
    AvatarCallback getAvatarCallback(const QString& id) const
    {
        return read(id, &PlayerRequestFB::avatarCallback);
    }
    void removeAvatarCallback(const QString& id) { clear(id, &PlayerRequestFB::avatarCallback); }

    void setAvatarAutoload(const QString& id, bool autoload);
    bool getAvatarAutoload(const QString& id) const { return read(id, &PlayerRequestFB::autoRequestAvatar); }

    void addAvatarLoader(const QString& id, RequestHandle loader) { getOrMake(id).avatarLoader = loader; }
    /// None when no entry holds the load, as when a later one has taken its place.
    OptionalText getPlayerIdFromLoader(RequestHandle loader) const;
    void removeAvatarLoader(const QString& id) { clear(id, &PlayerRequestFB::avatarLoader); }

private:
    PlayerRequestFB& getOrMake(const QString& id);
    const PlayerRequestFB* holderOf(RequestHandle handle, RequestHandle PlayerRequestFB::*field) const;

    template <typename T>
    T read(const QString& id, T PlayerRequestFB::*field) const
    {
        return hasRequest(id) ? requests_.at(id).*field : T{};
    }

    template <typename T>
    void clear(const QString& id, T PlayerRequestFB::*field)
    {
        if (PlayerRequestFB* request = getRequest(id)) {
            request->*field = T{};
            if (!request->hasValuableInfo())
                requests_.erase(id);
        }
    }

    std::map<QString, PlayerRequestFB> requests_;
    int handleCount_ = 0;
};

} // namespace spincup
