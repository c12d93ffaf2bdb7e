/*
 * Answers questions about the device and runs the social login. The constructor settles the
 * platform, and on iOS the Android helper stays null, so what depends on it answers none. A login
 * passes from `fbLogin` through the session to the profile, and every outcome that is reported
 * goes through `answer`. The e-mail address is kept per process, so the login screen can clear it
 * without having this object.
 */
#include "shell/login/SpincupKVNExtension.h"

#include "core/ISettingsSource.h"
#include "platform/device/Device.h"
#include "platform/runtime/Lifetime.h"
#include "platform/runtime/Logging.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "server/social/AvatarUserUtil.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace spincup {
namespace {

// A type of its own, because the process scope keeps its instances by type.
struct ProvidedEmail {
    OptionalText address;
};

QString jsonText(const QString& text)
{
    // A JSON document holds an array or an object, not a bare string, so the text is wrapped in an
    // array and the brackets are cut off again. This leaves the quotes and escapes in place.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1).chopped(1));
}

QString accountsText(const QString& name, const QString& type)
{
    return concat(R"([{"name":)", jsonText(name), R"(, "type":)", jsonText(type), "}]");
}

} // namespace

void SpincupKVNExtension::registerClass()
{
    KVNExtensionServer::registerClass(KVNExtensionServer::MOBILE_BRIDGE_CLASS,
                                      [] { return std::make_unique<SpincupKVNExtension>(); });
}

OptionalText& SpincupKVNExtension::emailProvided()
{
    return ProcessScope::instance<ProvidedEmail>().address;
}

SpincupKVNExtension::SpincupKVNExtension()
{
    // A failure ends the remaining steps as well: if `init` throws, both `socialLogin_` and
    // `android_` stay null, which the methods below check for.
    try {
        startServices();
    } catch (const std::exception& failure) {
        Logging::error(failure.what());
    }
}

void SpincupKVNExtension::startServices()
{
    if (auto* service = ProcessScope::find<SocialLogin>()) {
        service->init(bundleSetting("facebook-appid").value_or(QString()));
        // Kept only once `init` has returned, so a service that threw counts as not available.
        socialLogin_ = service;
    }
    iOS_ = ApplicationInfo::getInstance().versionText().toLower().contains("ios");
    if (!iOS_)
        android_ = std::make_unique<KVNExtension>();
}

bool SpincupKVNExtension::isOnline()
{
    const bool online = NetworkInfo::getInstance().isReachable();
    Logging::debug("isOnline : ", online);
    return online;
}

bool SpincupKVNExtension::isInstalled(const QString& packageName)
{
    if (packageName.isEmpty())
        return false;
    if (iOS_) {
        // On iOS the question is put as a URL scheme instead of a package name. Any name without
        // "LumafoldMobile" is looked up under the second scheme.
        const QString scheme = packageName.contains("LumafoldMobile") ? "kvnlfd://" : "kvnqrb://";
        const bool supported = ApplicationInfo::getInstance().isUrlSchemeSupported(scheme);
        Logging::debug("isInstalled on iOS(", scheme, " : ", supported);
        return supported;
    }
    const bool installed = android_ && android_->isInstalled(packageName);
    Logging::debug("isInstalled on android(", packageName, " : ", installed);
    return installed;
}

OptionalText SpincupKVNExtension::getDeviceId()
{
    Logging::debug("getDeviceId : ", Logging::WITHHELD);
    return ApplicationInfo::getInstance().uniqueDeviceId();
}

OptionalText SpincupKVNExtension::getUsernames()
{
    // The address from a social login goes first on both platforms, and an empty one counts as
    // none. Otherwise iOS gives a fixed entry and Android its own accounts.
    if (const QString email = emailProvided().value_or(QString()); !email.isEmpty())
        return accountsText(email, iOS_ ? "ios" : "android");
    if (iOS_)
        return accountsText("ios-noemail", "ios");
    return android_ ? android_->getUsernames() : std::nullopt;
}

OptionalText SpincupKVNExtension::getInstallReferrer()
{
    return android_ ? android_->getInstallReferrer() : std::nullopt;
}

OptionalText SpincupKVNExtension::getMacAddress()
{
    return android_ ? android_->getMacAddress() : std::nullopt;
}

void SpincupKVNExtension::fbLogin(const QObject* owner, LoginCallback callback)
{
    // An empty callback is left unwrapped so that `answer` can still see that there is none.
    loginCallback_ = callback ? guarded(owner, std::move(callback)) : LoginCallback();
    if (!socialLogin_) {
        answer(MainModel::NOBODY, "Social login not available");
        return;
    }
    // The old session goes first, so that its token does not outlast a login that fails.
    socialLogin_->closeSessionAndClearToken();
    socialLogin_->openSession({"email", "user_friends"}, this,
                              std::bind_front(&SpincupKVNExtension::loginHandler, this));
}

void SpincupKVNExtension::loginHandler(const SocialLogin::Answer& session)
{
    Logging::info("Facebook session opened");
    Logging::info("Success:", session.opened, ", userCancelled:", session.userCancelled,
                  ", error:", session.error);
    // Tested before `opened`, so a session that reports both counts as cancelled.
    if (session.userCancelled) {
        answer(MainModel::NOBODY, "User Cancelled");
    } else if (session.opened) {
        mainModel().setAccessToken(socialLogin_->accessToken());
        AvatarUserUtil().getProfileName("me", this,
                                        std::bind_front(&SpincupKVNExtension::profileCallback, this));
    } else {
        answer(MainModel::NOBODY, session.error.value_or(QString()));
    }
}

void SpincupKVNExtension::profileCallback(const QString& uid, const QString& name, const OptionalText& email)
{
    Logging::info("uid:", uid, ", name:", name, ", email:", Logging::WITHHELD);
    // A profile without an address leaves the stored one alone; the login screen has cleared it in
    // `logout` before it starts a social login.
    if (email)
        emailProvided() = email;
    answer(uid, name);
}

void SpincupKVNExtension::answer(const QString& playerId, const QString& text) const
{
    // Success is read from the id alone: `NOBODY` means failure, and the text is then the reason
    // instead of a name.
    if (const LoginCallback callback = loginCallback_) // a copy, since it may start the next login
        callback(playerId, text, playerId != MainModel::NOBODY);
}

} // namespace spincup
