#pragma once

#include "popups/tournament/notices/NoticePopup.h"

namespace spincup {

/// Takes a new nickname and logs in with it. One that is too short deletes the stored nickname instead.
class SpincupChangeNicknamePopupFB : public NoticePopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString storedName MEMBER storedName_ CONSTANT)

public:
    using Login = std::function<void(const QString& nickname)>;

    explicit SpincupChangeNicknamePopupFB(Login login);

    PopupType popupType() const override { return PopupType::QRB_CHANGE_NICK_POPUP; }

    Q_INVOKABLE void enterName(const QString& name) { name_ = name; }

private:
    void showContent() override;
    void okHandler() override;

    Login login_;
    QString storedName_;
    QString name_;
};

} // namespace spincup
