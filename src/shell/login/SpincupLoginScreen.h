#pragma once

#include "platform/runtime/Scheduler.h"
#include "screens/base/Screen.h"

#include <QPointer>

#include <memory>

namespace spincup {

class SpincupLoginScreenPM;
class ViewBuild;

/// The first page: log in by device or by social account, choose a nickname and an avatar, or log out.
class SpincupLoginScreen final : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(bool, busyFlag, storeBusyFlag, true)
    /// "Cancel login" is offered.
    SPINCUP_PROPERTY(bool, showBreak, setShowBreak, false)
    /// The form for nickname and avatar is open.
    SPINCUP_PROPERTY(bool, chooseAvatar, setChooseAvatar, false)
    /// Cleared when the player comes back to this page, although the session goes on.
    SPINCUP_PROPERTY(bool, loggedIn, storeLoggedIn, false)
    SPINCUP_PROPERTY(bool, hasSession, setHasSession, false)
    SPINCUP_PROPERTY(QString, nickname, setNickname, {})
    /// The opacity of each avatar. Every one that has been the player's choice is dimmed, but the last.
    SPINCUP_PROPERTY(QList<qreal>, avatarAlphas, setAvatarAlphas, {})
    SPINCUP_PROPERTY(bool, listVisible, setListVisible, true)
    Q_PROPERTY(QStringList avatars READ avatars CONSTANT)

public:
    static constexpr auto CANCEL_DELAY = 30s;

    explicit SpincupLoginScreen(SpincupLoginScreenPM& pModel);
    ~SpincupLoginScreen() override;

    static QStringList avatars();
    void storeShowBreak(bool flag);

    Q_INVOKABLE void socialLogin();
    Q_INVOKABLE void deviceLogin();
    Q_INVOKABLE void editNickname(const QString& text) { setNickname(text); }
    /// -1 stands for a click beside the cells.
    Q_INVOKABLE void clickAvatar(int index);
    Q_INVOKABLE void loginWithNickname();
    Q_INVOKABLE void changeNickname();
    Q_INVOKABLE void cancelLogin();
    /// Only this client forgets the player: the server is not told.
    Q_INVOKABLE void logout();

private:
    void initHandler() override;
    void showHandler() override;
    void sendDeviceLogin(const OptionalText& name);
    void stopWaiting();
    void openForm();
    /// Another way to log in was taken while the form was still being built: it never opens.
    void dropFormBuild();
    void closeForm();

    SpincupLoginScreenPM& pModel_;
    /// The avatar last clicked, or -1.
    int markedAvatar_ = -1;
    /// The form for nickname and avatar, which is built a slice at a time and opens once it is complete.
    std::unique_ptr<ViewBuild> formBuild_;
    QPointer<QQuickItem> form_;
};

} // namespace spincup
