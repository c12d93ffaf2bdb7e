/*
 * Reports standings: the ranking and prize limits of a tourney, a player's past results, the
 * leaderboards of each metal, and trophies with their bonuses. Tourneys and boards are both read
 * through a Ranking, which gives pages, scores at a rank and ranks for a score. Most answers just
 * read; collecting an achievement bonus is the one that writes, raising a count that
 * hasBonusWaiting compares with the trophies won.
 */
#include "practice/Refusal.h"
#include "practice/contest/Entries.h"
#include "practice/contest/Leaderboards.h"
#include "practice/players/Accounts.h"
#include "practice/players/Players.h"
#include "practice/tasks/Tasks.h"

namespace spincup::practice {

namespace {

// Caps a player's list of results; older entries beyond it are left out.
constexpr int MAX_RESULTS = 100;
constexpr int TROPHIES_PER_BONUS = 10;

SpincupStatus statusOf(const World& world, const Instance& instance)
{
    // The end itself already counts as finished, in line with registration, which closes at that
    // same moment.
    return world.now < instance.end() ? SpincupStatus::PLAYING : SpincupStatus::FINISHED;
}

SpincupLeaderboardRpcVO describeBoard(const Metal& metal, Time periodEnd)
{
    // Whole periods since the epoch number the board, and the last digit tells the schedule.
    // Period 2900 with schedule id 2 gives 29002. Ids stay distinct as long as schedule ids are
    // below 10.
    const auto periodNumber = static_cast<int>(periodEnd.time_since_epoch() / metal.periods().period);
    return {.leaderBoardID = periodNumber * 10 + metal.scheduleId(),
            .scheduleID = metal.scheduleId(),
            .name = metal.boardName,
            .scheduleType = metal.schedule,
            .end = toDate(periodEnd),
            .prizeCurrency = metal.boardPrize.currency,
            .baseType = metal.type,
            .numberOfWinners = metal.winners,
            .prizeAmount = metal.boardPrize.amount()};
}

// A board is known by the end of its period, and the previous period ends where the running one
// starts. If the running period goes from hour 24 to hour 48, the current board is the one ending
// at 48 and the previous one the one ending at 24. Any other type is refused.
Time periodEndAskedFor(const World& world, const Metal& metal, int type)
{
    if (type == SpincupGetLeaderboardRequest::CURRENT_LEADERBOARD)
        return metal.periods().endAt(world.now);
    require(type == SpincupGetLeaderboardRequest::PREVIOUS_LEADERBOARD, TaskResult::PARAMETERS_MISSING);
    return metal.periods().startAt(world.now);
}

bool hasBonusWaiting(World& world, PlayerId player, TrophyType type)
{
    const qint64 collected = world.database.number(
        "SELECT collected FROM achievement_bonuses WHERE player = ? AND metal = ?", player, type);
    // Integer division counts full tens. With 25 trophies two bonuses are earned, so one is
    // waiting while 0 or 1 have been collected and none after the second.
    return trophiesOf(world, player, Metal::of(type)) / TROPHIES_PER_BONUS > collected;
}

/// By the number of all trophies ever won.
int overallRank(World& world, PlayerId player)
{
    const auto total = [&world](PlayerId id) {
        int sum = 0;
        for (const Metal& metal : METALS)
            sum += trophiesOf(world, id, metal);
        return sum;
    };
    // Players with trophies and the rivals make up the field. The player asked about may be
    // missing from it, since the own total is worked out separately.
    std::vector<PlayerId> everyone = world.database.all<PlayerId>("SELECT DISTINCT player FROM trophies");
    std::ranges::transform(world.rivals.all(), std::back_inserter(everyone), &Rival::id);
    const int own = total(player);
    // Counts those with strictly more, so equals share a rank: of totals 9, 7, 7 and 3, both
    // sevens are second and the 3 is fourth. Each total is summed afresh over all metals, so the
    // cost grows with the size of the field.
    return 1 +
           static_cast<int>(std::ranges::count_if(everyone, [&](PlayerId id) { return total(id) > own; }));
}

} // namespace

SpincupStatusDetailsResponseVO answer(World& world, const SpincupStatusDetailsRequest& request)
{
    // The player is not needed here; the call is made for its check of the session.
    playerOf(world, request.sessionID);
    const Instance instance = instanceOf(world, request.tourneyID);
    const Ranking ranking = rankingOf(world, instance);
    SpincupStatusDetailsVO details{.tourneyID = instance.wireId(),
                                   .tourneyStatus = statusOf(world, instance),
                                   .totalNumberOfPlayers = ranking.size()};
    for (const auto& [id, name, winnings] : ranking.page(0, request.noOfRanks)) {
        // The rank is asked for by winnings and not taken from the position on the page, so equal
        // winnings show the same rank.
        SpincupRankV21VO line{
            .id = toText(id), .name = name, .winnings = winnings, .rank = ranking.rankOf(winnings)};
        setHonours(world, id, line);
        details.topRanks.push_back(std::make_shared<SpincupRankV21VO>(line));
    }
    return {details};
}

SpincupGetWinboxDataResponseVO answer(World& world, const SpincupGetWinboxDataRequest& request)
{
    const Instance instance = instanceOf(world, request.tourneyID);
    const Ranking ranking = rankingOf(world, instance);
    const SpincupPrizeLimitVO& limit = instance.definition().prizeLimit;
    // The three amounts are the winnings held at rank 1 and at the two cut ranks of the prize
    // limit.
    return {{.tourneyID = instance.wireId(),
             .amountRankFirst = ranking.scoreAt(1),
             .amountRankSecond = ranking.scoreAt(limit.firstCut),
             .amountRankThird = ranking.scoreAt(limit.secondCut),
             .totalNumberOfPlayers = ranking.size()}};
}

SpincupGetPlayerResultsResponseVO answer(World& world, const SpincupGetPlayerResultsRequest& request)
{
    SpincupGetPlayerResultsResponseVO reply;
    for (
        const auto& [tourneyId, trophy, cashWon, goldWon] :
        world.database.all<qint64, TrophyType, AmountVO, AmountVO>(
            "SELECT tourney, trophy, cash, gold FROM entries WHERE player = ? ORDER BY ends DESC, id DESC LIMIT ?",
            playerOf(world, request.sessionID), MAX_RESULTS)) {
        // The catalogue must still resolve tourneys that ended long ago, or value() throws and the
        // whole list fails.
        const Instance instance = world.catalogue.instance(tourneyId).value();
        reply.results.push_back(std::make_shared<SpincupResultRpcVO>(SpincupResultRpcVO{
            instance.wireId(), instance.definition().name, toDate(instance.start), instance.definition().type,
            statusOf(world, instance), trophy, cashWon, goldWon}));
    }
    return reply;
}

SpincupGetAvailableLeaderboardsResponseVO answer(World& world, const SpincupGetAvailableLeaderboardsRequest&)
{
    SpincupGetAvailableLeaderboardsResponseVO reply;
    for (const Metal& metal : METALS)
        reply.leaderboardList.push_back(describeBoard(metal, metal.periods().endAt(world.now)));
    return reply;
}

SpincupGetLeaderboardResponseVO answer(World& world, const SpincupGetLeaderboardRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    const Metal& metal = Metal::of(TrophyType::fromCode(request.scheduleID));
    const Time periodEnd = periodEndAskedFor(world, metal, request.type);
    const Ranking ranking = boardOf(world, metal, periodEnd);

    SpincupLeaderboardRpcVO board = describeBoard(metal, periodEnd);
    for (const auto& [id, name, trophies] : ranking.page(request.start, request.rows)) {
        SpincupLeaderboardRpcEntryV21VO line{toText(id), trophies, ranking.rankOf(trophies), name};
        setStars(world, id, line);
        board.entries.push_back(std::make_shared<SpincupLeaderboardRpcEntryV21VO>(line));
    }
    // Looked up apart from the page, so players see their own standing even when it lies outside
    // the rows asked for. Without a score the rank is 0.
    board.myAmount = ranking.scoreOf(player);
    board.myRank = board.myAmount ? ranking.rankOf(*board.myAmount) : 0;
    return {board};
}

SpincupGetAchievementsResponseV21VO answer(World& world, const SpincupGetAchievementsRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    SpincupAchievementsV21VO achievements{.playerID = toText(player),
                                          .goldBonus = hasBonusWaiting(world, player, TrophyType::GOLD),
                                          .silverBonus = hasBonusWaiting(world, player, TrophyType::SILVER),
                                          .bronzeBonus = hasBonusWaiting(world, player, TrophyType::BRONZE),
                                          .rank = overallRank(world, player)};
    setHonours(world, player, achievements);
    return {std::make_shared<SpincupAchievementsV21VO>(achievements)};
}

SpincupGetAchievementBonusResponseVO answer(World& world, const SpincupGetAchievementBonusRequest& request)
{
    const PlayerId player = playerOf(world, request.sessionID);
    // One call collects one bonus. With 25 trophies the first call inserts a count of 1, the
    // second raises it to 2, and a third is refused here.
    require(hasBonusWaiting(world, player, request.bonusType), TaskResult::TASK_FAILED);
    // The count goes up before the credit, and the check above has to come first, as the statement
    // itself would raise the count without limit.
    world.database.run(
        "INSERT INTO achievement_bonuses VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET collected = collected + 1",
        player, request.bonusType);
    const Money bonus = Metal::of(request.bonusType).achievementBonus;
    credit(world, player, bonus);
    return {{bonus.currency, bonus.amount(), request.bonusType}};
}

} // namespace spincup::practice
