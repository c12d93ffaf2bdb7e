/*
 * Keeps the shown name and picture in step with one player id. Both lookups set the id before they
 * ask, and the answers return through handlers that compare their own id with the current one. A
 * failed profile is remembered by id, so that a later fresh lookup can show the fallback name at
 * once.
 */
#include "screens/base/PlayerLookup.h"

#include "server/model/MainModel.h"

namespace spincup {

void PlayerLookup::lookUp(const QString& id, const OptionalText& fallbackName)
{
    // Asking again for the same id leaves the name and picture on show until new answers replace
    // them.
    if (id != playerId_) {
        setPlayerId(id);
        setProfileName(fallbackName.value_or(""));
        setAvatar(AvatarUserUtil::getDefaultAvatar());
    }
    ask(id, fallbackName);
}

void PlayerLookup::lookUpAfresh(const QString& id, const OptionalText& fallbackName)
{
    setPlayerId(id);
    setProfileName(unavailable_.contains(id) ? fallbackName.value_or("") : QString());
    setAvatar({});
    ask(id, fallbackName);
}

void PlayerLookup::ask(const QString& id, const OptionalText& fallbackName)
{
    setOwn(id == mainModel().playerID());
    // A profile that cannot be had is answered as player "0", with the failure in place of the name.
    const auto named = [this, id, fallbackName](const QString& of, const QString& name, const OptionalText&) {
        // The failure does not carry the id that was asked for, so the captured `id` is remembered
        // and compared instead.
        if (of == MainModel::NOBODY) {
            unavailable_.insert(id);
            updateProfileName(id, fallbackName.value_or(""));
        } else
            updateProfileName(of, name);
    };
    fetcher_.getProfileName1(id, this, named, fallbackName);
    fetcher_.getAvatar(id, this, std::bind_front(&PlayerLookup::updateAvatar, this));
}

void PlayerLookup::updateProfileName(const QString& id, const QString& name)
{
    if (id != playerId_)
        return;
    setProfileName(name);
    nameAnswered(name);
}

void PlayerLookup::updateAvatar(const QString& id, const QVariant& picture)
{
    if (id == playerId_)
        setAvatar(picture);
}

} // namespace spincup
