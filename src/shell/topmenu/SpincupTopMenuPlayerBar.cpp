/*
 * Copies the player's achievements into the properties that the view shows, and fetches the
 * picture anew each time they change. Clicks go two ways: the trophy emits an action for the
 * listener to carry out, while the avatar calls the tournament model directly.
 */
#include "shell/topmenu/SpincupTopMenuPlayerBar.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "server/social/AvatarUserUtil.h"
#include "tournament/model/SpincupModel.h"

namespace spincup {

void SpincupTopMenuPlayerBar::initHandler()
{
    Logging::debug("SpincupTopMenuPlayerBar.initHandler()");
    watch(&tourneyModel(), &SpincupModel::playerAchievementsChanged, this, [this] { setData(); });
}

void SpincupTopMenuPlayerBar::setData()
{
    Logging::debug("SpincupTopMenuPlayerBar.setData()");
    const auto record = tourneyModel().playerAchievements();
    // Without a record the defaults are shown, so the counts of a former player do not stay.
    const SpincupAchievementsV21VO achievements = record ? *record : SpincupAchievementsV21VO();
    setGold(achievements.gold);
    setSilver(achievements.silver);
    setBronze(achievements.bronze);
    setWonGoldLB(achievements.wonGoldLB);
    setWonSilverLB(achievements.wonSilverLB);
    setWonBronzeLB(achievements.wonBronzeLB);

    // Cleared before the request, so that no former picture stands meanwhile and an answer given
    // at once is not wiped.
    setAvatar({});
    AvatarUserUtil().getAvatar(mainModel().playerID(), this,
                               std::bind_front(&SpincupTopMenuPlayerBar::updateAvatar, this));
}

void SpincupTopMenuPlayerBar::updateAvatar(const QString& playerID, const QVariant& picture)
{
    Logging::debug("SpincupTopMenuPlayerBar.updateAvatar(", playerID, ", ", picture.typeName(), ")");
    setAvatar(picture);
}

void SpincupTopMenuPlayerBar::clickTrophy()
{
    Q_EMIT topMenuBarAction({TopMenuAction::PAGE_SPINCUP_ACHIEVEMENTS_ACTION});
}

void SpincupTopMenuPlayerBar::clickAvatar()
{
    tourneyModel().navigateToLoginScreen();
}

} // namespace spincup
