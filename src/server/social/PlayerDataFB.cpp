/*
 * Builds a profile's log text and fills the cache of profiles and pictures. newProfile() keeps
 * what is cached under an id, while addProfile() and addAvatar() replace it. Log texts tell of an
 * e-mail address only whether there is one.
 */
#include "server/social/PlayerDataFB.h"

#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

const char* loggable(const OptionalText& email)
{
    return email ? Logging::WITHHELD : "null";
}

} // namespace

PlayerDataFB::PlayerDataFB(QString id, QString playerName, OptionalText emailAddress, OptionalText avatarUrl,
                           bool appUser)
    : uid_(std::move(id)), name_(std::move(playerName)), pic_square_(std::move(avatarUrl)),
      email_(std::move(emailAddress)), is_app_user_(appUser)
{}

QString PlayerDataFB::toString() const
{
    return concat("PlayerDataFB: playerId=", uid_, " PlayerName=", name_, " email=", loggable(email_),
                  " avatarUrl=", pic_square_, " appUser=", is_app_user_);
}

void PlayerDataFBList::newProfile(const QString& id, const QString& name, const OptionalText& email)
{
    if (const auto existing = getProfile(id)) {
        Logging::error("PlayerDataFBList.newProfile() : ERROR : Profile already exists: (", id, ", ",
                       existing->name(), ")");
        return;
    }
    Logging::debug("PlayerDataFBList.newProfile(", id, ", ", name, ", ", loggable(email), ")");
    addProfile(std::make_shared<PlayerDataFB>(id, name, email));
}

void PlayerDataFBList::addProfile(const std::shared_ptr<PlayerDataFB>& profile)
{
    // The key is the uid at this moment; a later change of the uid does not move the entry.
    if (profile)
        profiles_.insert(profile->uid(), profile);
}

void PlayerDataFBList::addAvatar(const QString& id, const QImage& avatar)
{
    // A null image would make hasAvatar() true, and the player's picture would then not be
    // requested again.
    if (!avatar.isNull())
        avatars_.insert(id, avatar);
}

void PlayerDataFBList::removeAvatar(const QString& id)
{
    // remove() tells whether there was an entry.
    if (avatars_.remove(id))
        Logging::debug("PlayerDataFBList.removeAvatar(", id, ")");
    else
        Logging::error("PlayerDataFBList.removeAvatar() : ERROR : Avatar not found: ", id);
}

} // namespace spincup
