/*
 * Answers requests for access tokens, profiles and pictures. `serveAccessToken` gives a token for
 * a device id, and the other two accept it in the query together with the id `me`; with another id
 * they look the profile up by its number and need no token. Both do so through `profileAskedFor`.
 */
#include "practice/players/SocialNetwork.h"
#include "practice/web/Services.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace spincup::practice {

namespace {

constexpr auto OWN_PROFILE = "me";

WebReply jsonReply(const QJsonObject& object)
{
    return {HttpStatus::OK, "application/json", QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

QString parameter(const WebRequest& request, const QString& name)
{
    return QUrlQuery(request.url).queryItemValue(name, QUrl::FullyDecoded);
}

bool asksForOwnProfile(const WebRequest& request)
{
    return parameter(request, "id") == OWN_PROFILE;
}

/// Names and pictures are public, since device players see them in their rankings.
std::optional<SocialProfile> profileAskedFor(Backend& backend, const WebRequest& request)
{
    std::optional<SocialProfile> profile;
    backend.transact([&](World& world) {
        // An id that is missing or is no number becomes 0, and 0 is then looked up.
        profile = asksForOwnProfile(request) ? profileOfToken(world, parameter(request, "access_token"))
                                             : profileOfId(world, parameter(request, "id").toLongLong());
    });
    return profile;
}

} // namespace

WebReply serveAccessToken(Backend& backend, const WebRequest& request)
{
    const QString deviceId = QString::fromUtf8(request.body.value_or(QByteArray()));
    if (deviceId.isEmpty())
        return {HttpStatus::BAD_REQUEST};
    QString token;
    backend.transact([&](World& world) { token = issueAccessToken(world, deviceId); });
    return jsonReply({{"access_token", token}});
}

WebReply serveProfile(Backend& backend, const WebRequest& request)
{
    const std::optional<SocialProfile> profile = profileAskedFor(backend, request);
    // For `me` it is the token that led to no profile, hence 401; for a number the profile itself
    // was not found, hence 404.
    if (!profile)
        return {asksForOwnProfile(request) ? HttpStatus::UNAUTHORIZED : HttpStatus::NOT_FOUND};

    // Resolving against the request's own address keeps the scheme, host and port that the client
    // used. For profile 7 the path and query become `/social/picture?id=7`.
    const QString picture = request.url.resolved(concat(PICTURE_PATH, "?id=", profile->id)).toString();
    QJsonObject answer{{"id", toText(profile->id)},
                       {"name", profile->name},
                       {"picture", QJsonObject{{"data", QJsonObject{{"url", picture}}}}}};
    // The email is added only when the profile was found by its token, never for a lookup by
    // number.
    if (asksForOwnProfile(request))
        answer.insert("email", profile->email());
    return jsonReply(answer);
}

WebReply servePicture(Backend& backend, const WebRequest& request)
{
    const std::optional<SocialProfile> profile = profileAskedFor(backend, request);
    if (!profile)
        return {HttpStatus::NOT_FOUND};
    QBuffer png;
    profile->picture().save(&png, "PNG");
    return {HttpStatus::OK, "image/png", png.data()};
}

} // namespace spincup::practice
