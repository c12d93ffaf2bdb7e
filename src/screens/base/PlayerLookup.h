#pragma once

#include "platform/runtime/Observable.h"
#include "server/social/AvatarUserUtil.h"

#include <QQmlEngine>
#include <QSet>

namespace spincup {

/// The name and picture of the player that a row or box shows. Late answers about an earlier one are dropped.
class PlayerLookup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(QString, playerId, setPlayerId, {})
    SPINCUP_PROPERTY(QString, profileName, setProfileName, {})
    SPINCUP_PROPERTY(QVariant, avatar, setAvatar, AvatarUserUtil::getDefaultAvatar())
    /// Whether it is the player who is logged in.
    SPINCUP_PROPERTY(bool, isOwn, setOwn, false)

public:
    using QObject::QObject;

    /// `fallbackName` is the name of a player without a social profile, and stands in until a profile
    /// arrives.
    void lookUp(const QString& id, const OptionalText& fallbackName = {});
    /// As `lookUp`, but nothing stands in: the name is empty and the picture none until the answers arrive.
    /// A profile that cannot be had shows `fallbackName`.
    void lookUpAfresh(const QString& id, const OptionalText& fallbackName = {});

protected:
    /// Each name that is answered for the player on show.
    virtual void nameAnswered(const QString& /*name*/) {}

private:
    void ask(const QString& id, const OptionalText& fallbackName);
    void updateProfileName(const QString& id, const QString& name);
    void updateAvatar(const QString& id, const QVariant& picture);

    AvatarUserUtil fetcher_;
    /// Players whose profiles could not be had. The fetcher answers no second time for them.
    QSet<QString> unavailable_;
};

} // namespace spincup
