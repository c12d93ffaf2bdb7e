#pragma once

#include "server/social/IFaceBook.h"
#include "server/social/PlayerDataFB.h"
#include "server/social/PlayerRequestFB.h"

namespace spincup {

struct HttpReply;
struct LoadedPicture;

/// Finds a player's name and picture: from the social network for its ids, at once for the game's own.
/// Each screen element has one of its own, which keeps one callback of each kind per player, the latest.
/// Work under way holds a copy, which shares the pending requests, so it ends in the cache in any case.
class AvatarUserUtil final : public IFaceBook {
public:
    AvatarUserUtil();

    void getAvatar(const QString& id, const QObject* owner = nullptr, AvatarCallback callback = {}) override;
    void getProfileName(const QString& id, const QObject* owner = nullptr,
                        NameCallback callback = {}) override;
    /// One of the game's own players is called `fallbackName`, or without one by the id in brackets.
    void getProfileName1(const QString& id, const QObject* owner = nullptr, NameCallback callback = {},
                         const OptionalText& fallbackName = {});

    static QString getDefaultAvatar() { return "ui/avatars/default.png"; }
    static bool isFacebookID(const QString& id);
    /// Holds the access token: never log it.
    static QString getProfileUrl(const QString& id);

private:
    void requestProfileUnless(bool isPending, const char* operation, const QString& id) const;
    void requestProfile(const QString& id) const;
    void profileResultHandler(RequestHandle handle, const HttpReply& reply) const;
    void profileFaultHandler(RequestHandle handle, const HttpReply& reply) const;
    void reportFailure(RequestHandle handle, const QString& content) const;
    void setProfile(const PlayerDataFB& profile, RequestHandle handle = RequestHandle::NONE) const;

    void requestAvatar(const PlayerDataFB& profile) const;
    void avatarResultHandler(RequestHandle loader, const LoadedPicture& picture) const;
    void avatarFaultHandler(RequestHandle loader, const LoadedPicture& picture) const;
    void setAvatar(const QString& id, const QVariant& picture) const;

    std::shared_ptr<PlayerRequestFBList> playerRequests_;
    PlayerDataFBList* players_;
};

} // namespace spincup
