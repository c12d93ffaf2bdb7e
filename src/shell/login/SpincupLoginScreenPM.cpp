/*
 * Turns the two ways of logging in, by nickname on this device or through the social account, into
 * one SpincupLoginEvent. Both end in send(), which raises the busy flag and dispatches the event;
 * the social way first asks KVNExtensionServer and goes on in fbLoginStatus(). The flag falls when
 * the tournament model signals loginEnded, or directly in fbLoginStatus() when the social step
 * fails, since no event goes out then.
 */
#include "shell/login/SpincupLoginScreenPM.h"

#include "platform/runtime/Logging.h"
#include "popups/frame/PopupOverlay.h"
#include "server/bridge/KVNExtensionServer.h"
#include "server/model/MainModel.h"
#include "tournament/lobby/LobbyEvents.h"
#include "tournament/model/SpincupModel.h"
#include "widgets/view/Views.h"

namespace spincup {
namespace {

void showTestReport(const QString& report)
{
    QQuickItem* box =
        createView("Spincup.Shell/SocialFailureBox", PopupOverlay::application(), {{"report", report}});
    // Connected by name, since QQuickItem declares no dismissed() signal that the compiler could
    // check.
    QObject::connect(box, SIGNAL(dismissed()), box, SLOT(deleteLater()));
}

} // namespace

SpincupLoginScreenPM::SpincupLoginScreenPM()
{
    Logging::info("SpincupLoginScreenPM: Constructed");
    connect(&tourneyModel(), &SpincupModel::loginEnded, this, [this] { setBusyFlag(false); });
}

void SpincupLoginScreenPM::handleFirstShow()
{
    Logging::debug("SpincupLoginScreenPM.initHandler()");
}

void SpincupLoginScreenPM::login(const OptionalText& nickname)
{
    // An absent or empty nickname leaves the stored one alone, but still goes out with the event
    // as it is.
    if (nickname && !nickname->isEmpty())
        tourneyModel().setNickname(*nickname);
    send(nickname, std::nullopt, std::nullopt);
}

void SpincupLoginScreenPM::fbLogin()
{
    setBusyFlag(true); // first, since a failure may be reported at once
    KVNExtensionServer::fbLogin(this, std::bind_front(&SpincupLoginScreenPM::fbLoginStatus, this));
}

void SpincupLoginScreenPM::fbLoginStatus(const QString& playerID, const QString& nickname, bool success)
{
    if (success) {
        send(nickname, mainModel().accessToken(), playerID);
        return;
    }
    setBusyFlag(false);
    Q_EMIT socialLoginFailed();
    mainModel().errorPopup().show(nickname);
    if (mainModel().testMode())
        showTestReport(concat(playerID, ":", nickname));
}

void SpincupLoginScreenPM::send(const OptionalText& nickname, const OptionalText& accessToken,
                                const OptionalText& playerID)
{
    setBusyFlag(true);
    SpincupLoginEvent(KVNExtensionServer::getDeviceId(), KVNExtensionServer::getEmail(),
                      KVNExtensionServer::getMacAddress(), nickname, avatarID, accessToken, playerID)
        .dispatch();
}

} // namespace spincup
