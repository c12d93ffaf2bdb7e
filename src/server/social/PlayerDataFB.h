#pragma once

#include "platform/runtime/Observable.h"
#include "platform/runtime/Text.h"

#include <QHash>
#include <QImage>

#include <memory>

namespace spincup {

/// One player's profile, for display.
class PlayerDataFB : public QObject {
    Q_OBJECT
    SPINCUP_PROPERTY(QString, uid, setUid, {})
    SPINCUP_PROPERTY(QString, name, setName, {})
    /// The address of the player's picture.
    SPINCUP_OBSERVABLE(OptionalText, pic_square, setPicSquare, {})
    SPINCUP_OBSERVABLE(OptionalText, email, setEmail, {})
    SPINCUP_OBSERVABLE(bool, is_app_user, setIsAppUser, true)

public:
    explicit PlayerDataFB(QString id = "0", QString playerName = {}, OptionalText emailAddress = {},
                          OptionalText avatarUrl = {}, bool appUser = true);

    QString toString() const;
};

/// The cache of profiles and of pictures, each by player id. It lasts for the whole run and evicts nothing.
class PlayerDataFBList : public QObject {
public:
    /// Leaves a profile that is cached already as it is.
    void newProfile(const QString& id, const QString& name, const OptionalText& email = {});
    void addProfile(const std::shared_ptr<PlayerDataFB>& profile);
    std::shared_ptr<PlayerDataFB> getProfile(const QString& id) const { return profiles_.value(id); }
    bool hasProfile(const QString& id) const { return profiles_.contains(id); }

    void addAvatar(const QString& id, const QImage& avatar);
    /// A null image when none is cached.
    QImage getAvatar(const QString& id) const { return avatars_.value(id); }
    bool hasAvatar(const QString& id) const { return avatars_.contains(id); }
    void removeAvatar(const QString& id);

private:
    QHash<QString, std::shared_ptr<PlayerDataFB>> profiles_;
    QHash<QString, QImage> avatars_;
};

} // namespace spincup
