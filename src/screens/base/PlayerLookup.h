#pragma once

#include "platform/runtime/Observable.h"
#include "server/social/AvatarUserUtil.h"

#include <QQmlEngine>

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

private:
    void updateProfileName(const QString& id, const QString& name);
    void updateAvatar(const QString& id, const QVariant& picture);

    AvatarUserUtil fetcher_;
};

} // namespace spincup
