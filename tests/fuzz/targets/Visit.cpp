#include "fuzz/targets/Visit.h"

#include "fuzz/targets/FuzzTarget.h"
#include "platform/runtime/Scheduler.h"
#include "practice/tasks/Tasks.h"
#include "practice/web/Services.h"
#include "tournament/records/SlotDefinitionIds.h"

namespace spincup::fuzz {
namespace {

constexpr int THREE_REEL_TOURNEY = 5;
constexpr int FIVE_REEL_TOURNEY = 9;
constexpr qsizetype LARGEST_SEED = 10'000;

practice::Time startTime()
{
    return practice::Time(toDelay(SteppedScheduler::DEFAULT_START_MSECS) + 1min);
}

} // namespace

Visit::Visit()
    : backend({.secret = SECRET, .seed = 1, .clock = startTime, .offersEveryTitle = true}),
      player([this](const QByteArray& request) { return carry(request); })
{
    player.logIn("device", "Fuzzy");
    enter(THREE_REEL_TOURNEY);
    enter(FIVE_REEL_TOURNEY);
}

practice::WebReply Visit::post(const char* path, const QByteArray& body)
{
    practice::WebReply reply = backend.serve({QUrl(path), body});
    expect(reply.status != practice::HttpStatus::INTERNAL_ERROR && !reply.body.contains("The task failed"),
           "the server refuses a bad request, rather than failing on it");
    return reply;
}

QByteArray Visit::carry(const QByteArray& request)
{
    QByteArray reply = post(practice::Backend::TASK_PATH, request).body;
    requests.append(request);
    if (reply.size() <= LARGEST_SEED)
        replies.append(reply);
    return reply;
}

void Visit::enter(int definitionId)
{
    player.choose(definitionId);
    player.registerNext();
    player.exchange(player.openingSpin());
    usePowerUps();
}

void Visit::playThrough()
{
    const auto call = [this](const auto&... each) { (player.exchange(each), ...); };
    const double tourneyId = player.entry.tourneyID;
    const int schedule =
        player.ask(SpincupGetAvailableLeaderboardsRequest{}).leaderboardList.at(0).scheduleID;
    call(GetAccountRequest{.currency = Currency::GOLD}, GetMessagesRequest{.offerId = 1}, GetGiftsRequest{},
         SendGiftsRequest{.playerIds = {player.login.playerID}}, GetOnlinePlayersRequest{},
         GetIntervalBonusRequest{}, GetProductsRequest{},
         SpincupDefinitionListRequest{.slotDefIds = {SlotDefinitionIds::SLOT_PEAKORA_3}},
         SpincupGetMyTourneysRequest{}, SpincupGetPlayerResultsRequest{},
         SpincupStatusDetailsRequest{.noOfRanks = 3, .tourneyID = tourneyId, .current = true},
         SpincupGetWinboxDataRequest{tourneyId},
         SpincupGetLeaderboardRequest{SpincupGetLeaderboardRequest::CURRENT_LEADERBOARD, schedule, 0, 3},
         SpincupGetAchievementsRequest{}, SpincupGetAchievementBonusRequest{.bonusType = TrophyType::GOLD});
}

void Visit::usePowerUps()
{
    SpincupSpinRequest spin = player.openingSpin();
    for (const int powerUp : {PowerUpIds::HOLD, PowerUpIds::NUDGE, PowerUpIds::NUCLEAR})
        player.exchange(SpincupBuyPowerUpRequest{.powerUpID = powerUp});
    player.exchange(
        SpincupNudgeRequest{.coinSize = spin.coinSize, .coins = spin.coins, .paylines = spin.paylines});
    player.exchange(SpincupBonusClickRequest{.clickFieldID = 1});
    spin.hold = {{0, 1}};
    player.exchange(spin);
    spin.hold.reset();
    spin.numberOfSpins = 3;
    spin.useFreeSpin = true;
    player.exchange(spin);
}

} // namespace spincup::fuzz
