#include "practice/contest/Settlement.h"

#include "practice/contest/Entries.h"
#include "practice/contest/Leaderboards.h"
#include "practice/players/Accounts.h"
#include "practice/players/Mailbox.h"

namespace spincup::practice {

namespace {

constexpr int CLIPBOARD_ICON = 5;

/// Clients tell the player at the end that a prize is won exactly when the winnings are at or above the
/// cut-off, and promise the top ranks only from there; below it, a rank wins nothing.
TrophyType trophyFor(const SpincupPrizeLimitVO& limit, int rank, AmountVO winnings)
{
    if (winnings < limit.cutOff)
        return TrophyType::UNDEFINED;
    if (rank <= limit.secondCut)
        return rank <= limit.firstCut ? TrophyType::GOLD : TrophyType::SILVER;
    return TrophyType::BRONZE;
}

/// Clients tell the player of the trophy's prize, and of no other.
AmountVO prizeFor(const SpincupPrizeLimitVO& limit, TrophyType trophy, Currency currency)
{
    switch (trophy.data()) {
    case TrophyType::GOLD: return limit.getFirstPrizeAmount(currency);
    case TrophyType::SILVER: return limit.getSecondPrizeAmount(currency);
    case TrophyType::BRONZE: return limit.getCutOffPrizeAmount(currency);
    default: return {};
    }
}

void congratulate(World& world, const Entry& entry, int rank, TrophyType trophy)
{
    const auto message = std::make_shared<TourneyRankMessageVO>();
    message->trophy = trophy;
    message->rank = rank;
    message->tourneyID = entry.instance.wireId();
    message->winmsg = concat("Rank ", rank, " in ", entry.instance.definition().name);
    post(world, entry.player, message);
}

/// Clients show a rank message as a win, so a loser gets a notice, and only of the latest loss.
void console(World& world, const Entry& entry, int rank, int players)
{
    const auto message = std::make_shared<PlayerInfoMessageVO>();
    message->headerText = "Tourney settled!";
    message->bodyText =
        concat(entry.instance.definition().name, " has ended.\nYour rank: ", rank, " of ", players);
    message->bottomText = "Better luck next time!";
    message->iconId = CLIPBOARD_ICON;
    takeMessages(world, entry.player, PlayerMessageVO::INFO_MSG);
    post(world, entry.player, message);
}

void pay(World& world, const Entry& entry, const Ranking& ranking)
{
    const SpincupPrizeLimitVO& limit = entry.instance.definition().prizeLimit;
    const int rank = ranking.rankOf(entry.seat.winnings);
    const TrophyType trophy = trophyFor(limit, rank, entry.seat.winnings);
    const AmountVO cashPrize = prizeFor(limit, trophy, Currency::CASH);
    const AmountVO goldPrize = prizeFor(limit, trophy, Currency::GOLD);
    world.database.run("UPDATE entries SET rank = ?, trophy = ?, cash = ?, gold = ? WHERE id = ?", rank,
                       trophy, cashPrize, goldPrize, entry.id);
    if (trophy == TrophyType::UNDEFINED)
        return console(world, entry, rank, ranking.size());
    credit(world, entry.player, Currency::CASH, cashPrize);
    credit(world, entry.player, Currency::GOLD, goldPrize);
    awardTrophy(world, entry.player, Metal::of(trophy), entry.instance.end());
    congratulate(world, entry, rank, trophy);
}

void settleEntries(World& world)
{
    std::vector<Entry> ended;
    for (const int id : world.database.all<int>(
             "SELECT id FROM entries WHERE rank = 0 AND ends <= ? ORDER BY ends, id", world.now)) {
        Entry& entry = ended.emplace_back(Entry::find(world, id).value());
        entry.seat.settleBonus();
        entry.save(world);
    }
    // Only now are all scores final.
    for (const Entry& entry : ended)
        pay(world, entry, rankingOf(world, entry.instance));
}

void payBoardWinner(World& world, PlayerId player, const Metal& metal, int rank)
{
    credit(world, player, metal.boardPrize);
    const auto message = std::make_shared<SpincupLBWinMessageVO>();
    message->leaderboard_name = metal.boardName;
    message->final_rank = rank;
    message->trophyType = metal.type;
    message->prizeAmount = metal.boardPrize.amount();
    message->prizeCurrency = metal.boardPrize.currency;
    post(world, player, message);
}

void settleBoards(World& world)
{
    for (const auto& [player, type, periodEnd, count] : world.database.all<PlayerId, TrophyType, Time, int>(
             "SELECT player, metal, period_end, count FROM trophies WHERE rank = 0 AND period_end <= ?",
             world.now)) {
        const Metal& metal = Metal::of(type);
        const int rank = boardOf(world, metal, periodEnd).rankOf(units(count));
        world.database.run("UPDATE trophies SET rank = ? WHERE player = ? AND metal = ? AND period_end = ?",
                           rank, player, type, periodEnd);
        if (rank <= metal.winners)
            payBoardWinner(world, player, metal, rank);
    }
}

} // namespace

void settle(World& world)
{
    settleEntries(world);
    settleBoards(world);
}

} // namespace spincup::practice
