/*
 * Declares one overload of answer for each kind of request, so the type of the request record
 * alone picks the task that runs. Each takes the World, through which the tasks share the clock,
 * the catalogue and the database. A new task needs its own request type, because overloads cannot
 * differ by their reply alone.
 */
#pragma once

#include "practice/World.h"
#include "server/protocol/GeneralRecords.h"
#include "tournament/records/Achievements.h"
#include "tournament/records/Leaderboards.h"
#include "tournament/records/LobbyTasks.h"
#include "tournament/records/PlayTasks.h"

// The game server's tasks. Each gives its reply record or throws a `Refusal`.

namespace spincup::practice {

// Sent to clients at login and in the upgrade message, so both places tell the same number.
inline constexpr int SERVER_VERSION = 2;

GetAccountResponseVO answer(World& world, const GetAccountRequest& request);
GetMessagesResponseVO answer(World& world, const GetMessagesRequest& request);
GetGiftsResponseVO answer(World& world, const GetGiftsRequest& request);
// Sending gifts has no reply record. Gifts that could not be recorded are passed over without a
// word to the caller.
void answer(World& world, const SendGiftsRequest& request);
GetOnlinePlayersResponseVO answer(World& world, const GetOnlinePlayersRequest& request);
GetIntervalBonusResponseVO answer(World& world, const GetIntervalBonusRequest& request);
GetProductsResponseVO answer(World& world, const GetProductsRequest& request);

SpincupLoginResponseV21VO answer(World& world, const SpincupLoginRequest& request);
SpincupDefinitionListResponseVO answer(World& world, const SpincupDefinitionListRequest& request);
SpincupGetCurrentTourneysResponseVO answer(World& world, const SpincupGetCurrentTourneysRequest& request);
SpincupGetMyTourneysResponseVO answer(World& world, const SpincupGetMyTourneysRequest& request);
// Plays a double role: number 1 buys into a tourney, and higher numbers buy a play-on for the same
// entry.
SpincupRegisterResponseVO answer(World& world, const SpincupRegisterRequest& request);

SpincupSpinResponseVO answer(World& world, const SpincupSpinRequest& request);
SpincupSpinResponseVO answer(World& world, const SpincupNudgeRequest& request);
SpincupBonusClickResponseVO answer(World& world, const SpincupBonusClickRequest& request);
// Gives no record either, so returning normally is the sign that the power-up was bought.
void answer(World& world, const SpincupBuyPowerUpRequest& request);

SpincupStatusDetailsResponseVO answer(World& world, const SpincupStatusDetailsRequest& request);
SpincupGetWinboxDataResponseVO answer(World& world, const SpincupGetWinboxDataRequest& request);
SpincupGetPlayerResultsResponseVO answer(World& world, const SpincupGetPlayerResultsRequest& request);
SpincupGetAvailableLeaderboardsResponseVO answer(World& world,
                                                 const SpincupGetAvailableLeaderboardsRequest& request);
SpincupGetLeaderboardResponseVO answer(World& world, const SpincupGetLeaderboardRequest& request);
SpincupGetAchievementsResponseV21VO answer(World& world, const SpincupGetAchievementsRequest& request);
SpincupGetAchievementBonusResponseVO answer(World& world, const SpincupGetAchievementBonusRequest& request);

} // namespace spincup::practice
