#include "screens/base/PlayerLookup.h"

#include "server/model/MainModel.h"

namespace spincup {

void PlayerLookup::lookUp(const QString& id, const OptionalText& fallbackName)
{
    if (id != playerId_) {
        setPlayerId(id);
        setProfileName(fallbackName.value_or(""));
        setAvatar(AvatarUserUtil::getDefaultAvatar());
    }
    setOwn(id == mainModel().playerID());
    const auto named = [this](const QString& of, const QString& name, const OptionalText&) {
        updateProfileName(of, name);
    };
    fetcher_.getProfileName1(id, this, named, fallbackName);
    fetcher_.getAvatar(id, this, std::bind_front(&PlayerLookup::updateAvatar, this));
}

void PlayerLookup::updateProfileName(const QString& id, const QString& name)
{
    if (id == playerId_)
        setProfileName(name);
}

void PlayerLookup::updateAvatar(const QString& id, const QVariant& picture)
{
    if (id == playerId_)
        setAvatar(picture);
}

} // namespace spincup
