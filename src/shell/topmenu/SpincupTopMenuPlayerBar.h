#pragma once

#include "platform/runtime/Observable.h"
#include "screens/base/TopMenuActionEvent.h"

#include <QQmlEngine>
#include <QVariant>

namespace spincup {

/// The player's strip of the top bar: picture, leaderboard stars and trophy counts.
class SpincupTopMenuPlayerBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SPINCUP_PROPERTY(int, gold, setGold, 0)
    SPINCUP_PROPERTY(int, silver, setSilver, 0)
    SPINCUP_PROPERTY(int, bronze, setBronze, 0)
    SPINCUP_PROPERTY(bool, wonGoldLB, setWonGoldLB, false)
    SPINCUP_PROPERTY(bool, wonSilverLB, setWonSilverLB, false)
    SPINCUP_PROPERTY(bool, wonBronzeLB, setWonBronzeLB, false)
    SPINCUP_PROPERTY(QVariant, avatar, setAvatar, {})

public:
    /// Starts to follow the player's achievements.
    void initHandler();

    Q_INVOKABLE void clickTrophy();
    Q_INVOKABLE void clickAvatar();

Q_SIGNALS:
    void topMenuBarAction(const spincup::TopMenuActionEvent& event);

private:
    void setData();
    void updateAvatar(const QString& playerID, const QVariant& picture);
};

} // namespace spincup
