/*
 * Asks for the player's achievements when a show finds a request due, and spreads the record over
 * the three metals. The answer is not returned to the caller: it arrives as a change of the
 * model's record, which a watch turns into counts and offers. Collecting a bonus takes a similar
 * way round, from a click to an event, then through the model's request flag back to the offers.
 */
#include "screens/boards/achievements/SpincupAchievementsScreenPM.h"

#include "core/AudioController.h"
#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "platform/runtime/Logging.h"
#include "server/tasks/GeneralTasks.h"
#include "tournament/model/BoardEvents.h"
#include "tournament/model/SpincupModel.h"
#include "tournament/records/SpincupTrophiesUtil.h"

#include <cmath>

namespace spincup {
namespace {

constexpr auto BONUS_SOUND = "ui/sounds/achievement_bonus.ogg";

/// Without a record, nothing has been achieved.
SpincupAchievementsV21VO playerAchievements()
{
    const auto& record = tourneyModel().playerAchievements();
    return record ? *record : SpincupAchievementsV21VO();
}

} // namespace

QString MetalAchievements::trophy() const
{
    return SpincupTrophiesUtil::getTrophyClass(type_, trophyCount());
}

double MetalAchievements::winsWidth() const
{
    return SpincupTrophiesUtil::getInstance().getTrophiesWidth(trophyCount());
}

void MetalAchievements::clickHandler() const
{
    Logging::debug("SpincupAchievementsScreenPM.clickHandler(): ", type_, " bonus requested");
    // The flag is shared by all three metals, so while one bonus is being requested a click on
    // another does nothing either.
    if (!tourneyModel().achievementBonusRequested())
        SpincupGetAchievementBonusEvent(type_).dispatch();
}

SpincupAchievementsScreenPM::SpincupAchievementsScreenPM()
{
    Logging::info("SpincupAchievementsScreenPM: Constructed");
}

void SpincupAchievementsScreenPM::handleFirstShow()
{
    // The watches and the slot settings must be in place before the first request, or its answer
    // could change the record unnoticed.
    initHandler();
    handleSubsequentShows();
}

void SpincupAchievementsScreenPM::handleDestroy()
{
    Logging::debug("SpincupAchievementsScreenPM.handleDestroy()");
    watches_.clear();
}

void SpincupAchievementsScreenPM::initHandler()
{
    Logging::debug("SpincupAchievementsScreenPM.initHandler()");
    dataRequestInterval_ = periodSetting("UPDATE_TIMER_INTERVAL_ACHIEVEMENTS", dataRequestInterval_);
    dataRequestOffset_ = timerSetting("UPDATE_TIMER_OFFSET_ACHIEVEMENTS", dataRequestOffset_);
    watch(&tourneyModel(), &SpincupModel::playerAchievementsChanged, watches_,
          [this] { setPlayerAchievements(playerAchievements()); });
    watch(&tourneyModel(), &SpincupModel::achievementBonusRequestedChanged, watches_,
          [this] { setPlayerAchBonusRequestStatus(tourneyModel().achievementBonusRequested()); });
}

void SpincupAchievementsScreenPM::requestDataIfNecessary()
{
    Logging::debug("SpincupAchievementsScreenPM.requestDataIfNecessary()");
    if (isRequestDue())
        requestData();
}

bool SpincupAchievementsScreenPM::isRequestDue() const
{
    const QDateTime now = StaticUtils::serverTime();
    // An unanswered request holds back the next one even across a slot border. Once more than 60 s
    // have passed, the next show may ask again.
    if (dataRequestPending_)
        return Milliseconds(dataRequestTimestamp_.msecsTo(now)) > DATA_UPDATE_TIMEOUT_SECS;
    return !dataRequestTimestamp_.isValid() || slotOf(dataRequestTimestamp_) != slotOf(now);
}

double SpincupAchievementsScreenPM::slotOf(const QDateTime& moment) const
{
    const std::chrono::duration<double, std::milli> sinceEpoch = Milliseconds(moment.toMSecsSinceEpoch());
    // With an interval of 300 s and an offset of 240 s, slots begin 240 s, 540 s and 840 s after
    // the epoch. A moment at 539 s gives floor(299 / 300) = 0 and one at 540 s gives 1, so a
    // second request may follow the first by a single second.
    return std::floor((sinceEpoch - dataRequestOffset_) / dataRequestInterval_);
}

void SpincupAchievementsScreenPM::requestData()
{
    Logging::debug("SpincupAchievementsScreenPM.requestData()");
    // Both are set before the event goes out: if the answer came during the dispatch, setting the
    // flag afterwards would leave it standing until the timeout.
    dataRequestTimestamp_ = StaticUtils::serverTime();
    dataRequestPending_ = true;
    SpincupGetAchievementsEvent().dispatch();
}

void SpincupAchievementsScreenPM::setPlayerAchievements(const SpincupAchievementsV21VO& record)
{
    // Negative counts become 0, since -3 would leave a remainder of -3 and give the bonus bar a
    // negative width.
    gold.setTrophyCount(std::max(record.gold, 0));
    silver.setTrophyCount(std::max(record.silver, 0));
    bronze.setTrophyCount(std::max(record.bronze, 0));
    offerBonuses(record);
    dataRequestPending_ = false;
}

/// After a request that fails, no bonus is offered until the next record tells which are still to be had.
void SpincupAchievementsScreenPM::setPlayerAchBonusRequestStatus(bool requested)
{
    // The flag falls after success and failure alike, and only a bonus found in the model tells
    // that one was paid.
    if (requested)
        offerBonuses({});
    else if (const auto bonus = tourneyModel().playerAchievementBonus())
        bonusPaid(bonus->bonusType);
}

void SpincupAchievementsScreenPM::bonusPaid(TrophyType type)
{
    // The bonus is taken out of the model first, so that it is not found again when a later
    // request ends.
    tourneyModel().setPlayerAchievementBonus({});
    // This changes the record in place and does not set a new one in the model, which is why the
    // offers are refreshed explicitly at the end.
    if (const auto& record = tourneyModel().playerAchievements())
        record->resetBonus(type);
    AudioController::playSound(BONUS_SOUND);
    if (tourneyModel().tourneysUniverseCurrentPage() == SpincupModel::SPINCUP_ACHIEVEMENTS_SCREEN) {
        GetAccountEvent(Currency::CASH).dispatch();
        GetAccountEvent(Currency::GOLD).dispatch();
    }
    offerBonuses(playerAchievements());
}

void SpincupAchievementsScreenPM::offerBonuses(const SpincupAchievementsV21VO& record)
{
    gold.setBonusAvailable(record.goldBonus);
    silver.setBonusAvailable(record.silverBonus);
    bronze.setBonusAvailable(record.bronzeBonus);
}

} // namespace spincup
