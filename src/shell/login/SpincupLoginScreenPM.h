#pragma once

#include "platform/runtime/Observable.h"
#include "platform/runtime/Text.h"
#include "server/model/AbstractPM.h"

namespace spincup {

/// Sends the logins, by device or by social account.
class SpincupLoginScreenPM final : public AbstractPM {
    Q_OBJECT
    /// A login is under way. Every outcome clears it.
    SPINCUP_OBSERVABLE(bool, busyFlag, setBusyFlag, false)

public:
    SpincupLoginScreenPM();

    /// The number of the built-in avatar that goes with a login, counted from 1.
    int avatarID = 1;

    /// Logs in by device. A nickname is stored as well as sent.
    void login(const OptionalText& nickname);
    void fbLogin();
    /// On failure, `nickname` tells what went wrong.
    void fbLoginStatus(const QString& playerID, const QString& nickname, bool success);

Q_SIGNALS:
    void socialLoginFailed();

private:
    void handleFirstShow() override;
    void send(const OptionalText& nickname, const OptionalText& accessToken, const OptionalText& playerID);
};

} // namespace spincup
