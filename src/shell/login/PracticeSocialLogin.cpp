/*
 * Posts the device's id to the configured server and keeps the access token from the reply,
 * reporting success or an error text to the callback.
 */
#include "shell/login/PracticeSocialLogin.h"

#include "core/ISettingsSource.h"
#include "platform/device/Device.h"
#include "platform/http/Http.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace spincup {

void PracticeSocialLogin::openSession(const QStringList&, const QObject* owner,
                                      std::function<void(const Answer&)> callback)
{
    const QString address = bundleSetting("rpc-server-url").value_or(QString()) + "/social/token";
    Http::post(
        address, ApplicationInfo::getInstance().uniqueDeviceId(), owner,
        [this, callback = std::move(callback)](const HttpReply& reply) { callback(takeToken(reply)); });
}

SocialLogin::Answer PracticeSocialLogin::takeToken(const HttpReply& reply)
{
    if (!reply.ok())
        return {.error = reply.errorText};
    // A body that is not JSON, or has no such text field, gives an empty string and so the error
    // below.
    const QString token = QJsonDocument::fromJson(reply.body)["access_token"].toString();
    if (token.isEmpty())
        return {.error = "No access token"};
    // Stored before the callback runs, since that may read `accessToken` straight away.
    accessToken_ = token;
    return {.opened = true};
}

} // namespace spincup
