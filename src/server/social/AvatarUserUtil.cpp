/*
 * Answers requests for a player's name or picture out of built-in data, the cache or the social
 * network. A caller's callback is first filed in `playerRequests_`; then the answer goes out at
 * once through setProfile() or setAvatar(), or a web request starts whose handle is noted in the
 * same entry. The reply handlers find the entry by that handle, fill the cache in `players_` and
 * end in the same two methods, which strike a callback off once it has been called. A network
 * picture needs the profile first, because that holds its address.
 */
#include "server/social/AvatarUserUtil.h"

#include "core/StaticUtils.h"
#include "platform/http/Http.h"
#include "platform/http/Loading.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "server/social/MobileAvatarUtil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace spincup {
namespace {

/// The game's own player ids lie between these; the social network's lie on both sides.
constexpr double FIRST_OWN_ID = 2e14;
constexpr double PAST_OWN_IDS = 3e14;

// The last two digits pick the picture: "200000000000007" gives 7 and so "ui/avatars/07.png". An
// ending outside 1 to 20, such as "57" or "00", gives the first one.
QString builtInAvatar(const QString& id)
{
    return id == MainModel::NOBODY ? AvatarUserUtil::getDefaultAvatar()
                                   : MobileAvatarUtil::getAvatar(toInteger(parseNumber(id.right(2))));
}

QString percentEncoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

/// A peer's text may quote the address that it was asked at.
QString withoutAccessToken(QString text)
{
    const QString token = mainModel().accessToken().value_or("");
    // Replacing an empty text would insert the placeholder around every character.
    if (token.isEmpty())
        return text;
    return text.replace(percentEncoded(token), Logging::WITHHELD).replace(token, Logging::WITHHELD);
}

// Ids may come as a number or as a string; a missing value or another type gives none.
OptionalText textOf(const QJsonValue& value)
{
    if (value.isDouble())
        return toText(value.toDouble());
    return value.isString() ? OptionalText(value.toString()) : std::nullopt;
}

/// Null unless `json` is an object with an id and a picture address.
std::shared_ptr<PlayerDataFB> decodeProfile(const QByteArray& json)
{
    // Malformed JSON yields an empty object, so the lookups below find nothing and the result is
    // null.
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const OptionalText id = textOf(object["id"]);
    const OptionalText avatarUrl = textOf(object["picture"]["data"]["url"]);
    // NOBODY is turned away because the name callbacks use that id to signal a failure.
    if (!id || id == MainModel::NOBODY || !avatarUrl)
        return nullptr;
    return std::make_shared<PlayerDataFB>(*id, textOf(object["name"]).value_or(""), textOf(object["email"]),
                                          avatarUrl);
}

} // namespace

AvatarUserUtil::AvatarUserUtil()
    : playerRequests_(std::make_shared<PlayerRequestFBList>()), players_(&mainModel().players())
{}

void AvatarUserUtil::getAvatar(const QString& id, const QObject* owner, AvatarCallback callback)
{
    // Has to be read before the callback is filed, which makes an entry and would let a first
    // request pass for a pending one.
    const bool isPending = playerRequests_->hasRequest(id);
    if (callback)
        playerRequests_->addAvatarCallback(id, guarded(owner, std::move(callback)));

    if (!isFacebookID(id)) {
        setAvatar(id, builtInAvatar(id));
    } else if (players_->hasAvatar(id)) {
        setAvatar(id, players_->getAvatar(id));
    } else if (const auto profile = players_->getProfile(id)) {
        if (profile->pic_square().value_or("").isEmpty())
            Logging::error("AvatarUserUtil.getAvatar(): Invalid avatar url in profile: ", profile);
        else
            requestAvatar(*profile);
    } else {
        playerRequests_->setAvatarAutoload(id, true);
        requestProfileUnless(isPending, "AvatarUserUtil.getAvatar(): ", id);
    }
}

void AvatarUserUtil::getProfileName(const QString& id, const QObject* owner, NameCallback callback)
{
    getProfileName1(id, owner, std::move(callback));
}

// The profile of one of the game's own players is made up on the spot, to share the way through
// setProfile(), and is not cached.
void AvatarUserUtil::getProfileName1(const QString& id, const QObject* owner, NameCallback callback,
                                     const OptionalText& fallbackName)
{
    const bool isPending = playerRequests_->hasRequest(id);
    if (callback)
        playerRequests_->addProfileNameCallback(id, guarded(owner, std::move(callback)));

    if (!isFacebookID(id))
        setProfile(PlayerDataFB(id, fallbackName.value_or(concat("[", id, "]"))));
    else if (const auto profile = players_->getProfile(id))
        setProfile(*profile);
    else
        requestProfileUnless(isPending, "AvatarUserUtil.getProfileName(): ", id);
}

// Of the numbers, 1234 and 300000000000000 belong to the network and 200000000000000 to the game,
// as do zero and negative ones.
bool AvatarUserUtil::isFacebookID(const QString& id)
{
    const double number = parseNumber(id);
    return id == "me" || (number > 0 && number < FIRST_OWN_ID) || number >= PAST_OWN_IDS;
}

// Both values are percent-encoded, so a character such as "&" in them cannot change the structure
// of the address.
QString AvatarUserUtil::getProfileUrl(const QString& id)
{
    return StaticUtils::replaceTokens(
        *StaticUtils::getProperty("profile-url", ""),
        {{"uid", percentEncoded(id)}, {"access_token", percentEncoded(toText(mainModel().accessToken()))}});
}

void AvatarUserUtil::requestProfileUnless(bool isPending, const char* operation, const QString& id) const
{
    if (isPending) {
        Logging::info(operation, "Request for ", id, " profile already in progress");
        return;
    }
    requestProfile(id);
    Logging::info(operation, "Request send for ", id);
}

void AvatarUserUtil::requestProfile(const QString& id) const
{
    const RequestHandle handle = playerRequests_->newHandle();
    // An entry exists if a callback or the autoload flag has been noted; only a name asked for
    // without a callback needs a new one.
    if (PlayerRequestFB* request = playerRequests_->getRequest(id))
        request->asyncToken = handle;
    else
        playerRequests_->newRequest(id, handle);

    Http::get(getProfileUrl(id), players_, [*this, handle](const HttpReply& reply) {
        if (reply.ok())
            profileResultHandler(handle, reply);
        else
            profileFaultHandler(handle, reply);
    });
}

void AvatarUserUtil::profileResultHandler(RequestHandle handle, const HttpReply& reply) const
{
    constexpr auto prefix = "AvatarUserUtil.profileResultHandler(): ";
    Logging::debug(prefix, Logging::WITHHELD);
    const std::shared_ptr<PlayerDataFB> profile = decodeProfile(reply.body);
    if (!profile) {
        constexpr auto problem = "The reply is no profile";
        Logging::error(prefix, problem);
        reportFailure(handle, problem);
        return;
    }
    setProfile(*profile, handle);
    players_->addProfile(profile);
    // A flag set under this id outlives setProfile(), which clears only the name callback.
    if (playerRequests_->getAvatarAutoload(profile->uid()))
        requestAvatar(*profile);
}

void AvatarUserUtil::profileFaultHandler(RequestHandle handle, const HttpReply& reply) const
{
    // The reply's own text is preferred to the general error text, and either is stripped of the
    // token before a callback sees it.
    reportFailure(handle, withoutAccessToken(reply.body.isEmpty() ? reply.errorText : reply.text()));
    Logging::error("AvatarUserUtil.profileFaultHandler(): ", reply.errorText);
}

// Passes the failure text in place of the name. A handle that a newer request has replaced finds
// no entry, so its late failure is dropped.
void AvatarUserUtil::reportFailure(RequestHandle handle, const QString& content) const
{
    const PlayerRequestFB* request = playerRequests_->getAsyncRequest(handle);
    if (const NameCallback callback = request ? request->nameCallback : nullptr)
        callback(MainModel::NOBODY, content, std::nullopt);
}

void AvatarUserUtil::setProfile(const PlayerDataFB& profile, RequestHandle handle) const
{
    if (profile.uid() == MainModel::NOBODY)
        return;
    // A callback may destroy this service along with its screen element.
    const auto requests = playerRequests_;
    // Asked for as "me", a profile comes back under its real id.
    const PlayerRequestFB* request = requests->getAsyncRequest(handle);
    // Copied, because clearing the callback below may erase the entry. A callback filed under "me"
    // is found by that id, yet receives the real one, say "1234".
    const QString askedId = request ? request->playerId : profile.uid();
    if (const NameCallback callback = requests->getProfileNameCallback(askedId))
        callback(profile.uid(), profile.name(), profile.email());
    requests->removeProfileNameCallback(askedId);
}

void AvatarUserUtil::requestAvatar(const PlayerDataFB& profile) const
{
    QString address = profile.pic_square().value_or("");
    Logging::debug("requestAvatar ", profile.uid(), " -> ", withoutAccessToken(address));
    // Swaps only the scheme: five characters go and the colon stays, so "https:" becomes "http:".
    if (!mainModel().secure() && address.startsWith("https:"))
        address.replace(0, 5, "http");
    if (!Http::isWebAddress(address)) {
        Logging::error("AvatarUserUtil.requestAvatar(): Not an http or https address");
        return;
    }
    const RequestHandle loader = playerRequests_->newHandle();
    loadWebPicture(address, players_, [*this, loader](const LoadedPicture& picture) {
        // Only a failed load counts as a fault; other errors go to avatarResultHandler(), which
        // checks the picture with ok().
        if (picture.error == LoadedPicture::Error::NOT_LOADED)
            avatarFaultHandler(loader, picture);
        else
            avatarResultHandler(loader, picture);
    });
    playerRequests_->addAvatarLoader(profile.uid(), loader);
    // The loader just noted keeps the entry alive when the flag is cleared.
    playerRequests_->setAvatarAutoload(profile.uid(), false);
}

void AvatarUserUtil::avatarResultHandler(RequestHandle loader, const LoadedPicture& picture) const
{
    const OptionalText id = playerRequests_->getPlayerIdFromLoader(loader);
    if (!id) {
        Logging::error("AvatarUserUtil.avatarResultHandler(): Cannot find the requester for avatar");
        return;
    }
    // Struck off before the check, so a bad picture does not leave a finished load in the book.
    playerRequests_->removeAvatarLoader(*id);
    if (!picture.ok()) {
        Logging::error("AvatarUserUtil.avatarResultHandler(): Invalid bitmap received for user ", id);
        return;
    }
    // Cached before the callback runs, so that a request made from within it finds the picture.
    players_->addAvatar(*id, picture.image);
    setAvatar(*id, picture.image);
}

// Only the load is struck off; an avatar callback stays filed and is served if a later load for
// the player succeeds.
void AvatarUserUtil::avatarFaultHandler(RequestHandle loader, const LoadedPicture& picture) const
{
    Logging::error("AvatarUserUtil.avatarFaultHandler(): ", picture.errorText);
    if (const OptionalText id = playerRequests_->getPlayerIdFromLoader(loader))
        playerRequests_->removeAvatarLoader(*id);
}

void AvatarUserUtil::setAvatar(const QString& id, const QVariant& picture) const
{
    // A callback may destroy this service, and the text that `id` refers to.
    const auto requests = playerRequests_;
    const QString askedId = id;
    if (const AvatarCallback callback = requests->getAvatarCallback(askedId)) {
        callback(askedId, picture);
        requests->removeAvatarCallback(askedId);
    }
}

} // namespace spincup
