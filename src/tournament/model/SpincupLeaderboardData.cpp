/*
 * Keeps every listed schedule as two separate Board objects, one current and one previous, and
 * copies the selected one into the observable fields. setAvailableLeaderboardsList has to fill the
 * lists first, because selections and answers both look their board up there. A selection displays
 * the stored figures at once and may dispatch a request. The answer comes back through
 * updateLeaderboard, is stored under its schedule ID, and reaches the display only if its type and
 * period are still the selected ones.
 */
#include "tournament/model/SpincupLeaderboardData.h"

#include "core/ISettingsSource.h"
#include "core/StaticUtils.h"
#include "tournament/model/BoardEvents.h"

namespace spincup {
namespace {

using Board = SpincupLeaderboardData::Board;

constexpr Milliseconds DEFAULT_INTERVAL = 5min;

/// What the list of available boards tells of a schedule, whatever the period.
std::shared_ptr<Board> previousBoardOf(const Board& listed)
{
    return std::make_shared<Board>(Board{.scheduleID = listed.scheduleID,
                                         .name = listed.name,
                                         .scheduleType = listed.scheduleType,
                                         .baseType = listed.baseType});
}

// Adds what previousBoardOf leaves at its defaults, so a previous board starts without an ID, end
// time, prize or number of winners.
std::shared_ptr<Board> currentBoardOf(const Board& listed)
{
    const auto board = previousBoardOf(listed);
    board->leaderBoardID = listed.leaderBoardID;
    board->end = listed.end;
    board->prizeAmount = listed.prizeAmount;
    board->prizeCurrency = listed.prizeCurrency;
    board->numberOfWinners = listed.numberOfWinners;
    return board;
}

/// "1 Gold trophy", "7 Bronze trophies".
QString getTrophyText(AmountVO amount, const QString& metal)
{
    // One trophy is 100 cents: 100 or less takes the singular, 700 gives "7 ... trophies".
    return concat(amount.toString(false), " ", metal, amount.cents > 100 ? " trophies" : " trophy");
}

} // namespace

std::shared_ptr<Board> SpincupLeaderboardData::getLeaderboard(std::optional<TrophyType> type,
                                                              bool previous) const
{
    // An empty type would match a board that has no baseType, so the result counts only when a
    // type is given.
    const auto board = std::ranges::find(boards(previous), type, &Board::baseType);
    return type && board != boards(previous).end() ? *board : nullptr;
}

void SpincupLeaderboardData::selectLeaderboard(std::optional<TrophyType> type, bool previous)
{
    // The choice is recorded before the lookup, since requestSelected and accept read it from
    // these fields.
    isPrevious_ = previous;
    selectedLeaderboardType_ = type;
    const auto board = getLeaderboard(type, previous);
    if (!board)
        return;
    awaitsSelected_ = requestSelected();
    // A board that has never been loaded has no entries or amount yet, so a standing text would
    // tell the player something unfounded.
    updateDisplayData(*board, !previous && board->lastUpdate.isValid());
}

/// False if there is no need to.
bool SpincupLeaderboardData::requestSelected()
{
    const auto board = getLeaderboard(selectedLeaderboardType_, isPrevious_);
    if (!board || !needsUpdate(*board, isPrevious_))
        return false;
    SpincupGetLeaderboardEvent(isPrevious_, board->scheduleID, 0, size_).dispatch();
    return true;
}

bool SpincupLeaderboardData::needsUpdate(const Board& board, bool previous)
{
    // The settings are read on first use and then kept, so a later change to them has no effect on
    // this object.
    if (!intervals_) {
        intervals_ = {timerSetting("UPDATE_TIMER_INTERVAL_CURRENT_LEADERBOARD", DEFAULT_INTERVAL),
                      timerSetting("UPDATE_TIMER_INTERVAL_PREVIOUS_LEADERBOARD", DEFAULT_INTERVAL)};
    }
    // Comes before the autoUpdate test, so a board without data is requested even when its
    // automatic update is off.
    if (!board.lastUpdate.isValid())
        return true;
    const Milliseconds age(board.lastUpdate.msecsTo(scheduler().now()));
    // The comparison is strict: with the default of five minutes, an age of 300000 ms is still
    // fresh and 300001 ms is stale.
    return board.autoUpdate && age > (previous ? intervals_->previous : intervals_->current);
}

// Sends no request itself; a board whose flag is raised here is asked for again when it is next
// selected and has outlived its interval.
void SpincupLeaderboardData::enableAutoUpdate()
{
    for (const bool previous : {false, true}) {
        for (const auto& board : boards(previous))
            board->autoUpdate = true;
    }
}

// Replaces all boards by new ones, so entries and update times stored earlier are dropped and the
// next selection loads its board anew.
void SpincupLeaderboardData::setAvailableLeaderboardsList(const std::vector<Board>& available)
{
    std::vector<std::shared_ptr<Board>> current, previous;
    std::ranges::transform(available, std::back_inserter(current), currentBoardOf);
    std::ranges::transform(available, std::back_inserter(previous), previousBoardOf);
    // Screens select again on the first refresh, so both lists are filled by then.
    previousLeaderboards_.assign(std::move(previous));
    leaderboardList_.refresh(std::move(current));
    previousLeaderboards_.refresh();
}

void SpincupLeaderboardData::updateLeaderboard(const Board& answer, bool previous, int rows)
{
    // A holder of 25 rows also takes an answer to a request for 100, while a holder of 100 passes
    // over one for 25.
    if (rows >= size_)
        accept(answer, previous);
    // A request is dropped while another is pending, and this may be the answer to that other one.
    if (std::exchange(awaitsSelected_, false))
        requestSelected();
}

void SpincupLeaderboardData::accept(const Board& answer, bool previous)
{
    bool isKnown = false;
    for (const auto& board : boards(previous)) {
        if (board->scheduleID == answer.scheduleID) {
            store(*board, answer);
            isKnown = true;
        }
    }
    // The test for a present baseType matters because two empty optionals compare equal, which
    // would display an answer while nothing is selected.
    if (isKnown && answer.baseType && answer.baseType == selectedLeaderboardType_ && previous == isPrevious_)
        updateDisplayData(answer, !previous);
}

void SpincupLeaderboardData::store(Board& board, const Board& answer) const
{
    // Only the ranking figures are taken over; the schedule's own fields stay as the list of
    // available boards gave them.
    board.entries = answer.entries;
    board.myRank = answer.myRank;
    board.myAmount = answer.myAmount;
    board.lastUpdate = scheduler().now();
    if (useOneShotMechanism_)
        board.autoUpdate = false;
}

void SpincupLeaderboardData::updateDisplayData(const Board& board, bool showsStanding)
{
    setMyStatusText(showsStanding ? standingText(board) : "");
    setNumberOfWinners(board.numberOfWinners);
    setPrizeCurrency(board.prizeCurrency);
    setPrizeAmount(board.prizeAmount);
    setEndTime(board.end);
    leaderboardDisplayData_.refresh(board.entries);
}

QString SpincupLeaderboardData::standingText(const Board& board) const
{
    const QString metal = StaticUtils::formatStringInitialCap(toText(board.baseType));
    const bool isFull = std::ssize(board.entries) >= size_;
    // The last row is taken as the lowest listed amount, so entries must come in descending order.
    // Below size_ rows there is still room, hence no cut-off.
    const auto cutOff = isFull ? std::optional(board.entries.back()->amount) : std::nullopt;
    if (!board.myAmount && !cutOff)
        return concat("You must win some ", metal, " trophies to get listed on this Leaderboard");
    if (!board.myAmount)
        return concat("You need to win ", getTrophyText(*cutOff, metal),
                      " to get listed on this Leaderboard ");

    const QString standing = concat("You currently have ", getTrophyText(*board.myAmount, metal));
    // With a cut-off of 700 cents, an amount of 500 lacks another 200, whereas 700 equals the
    // cut-off and already shows the rank.
    if (!cutOff || *board.myAmount >= *cutOff)
        return concat(standing, " – and your rank is ", board.myRank);
    return concat(standing, " – you need another ", (*cutOff - *board.myAmount).toString(false),
                  " to get listed");
}

} // namespace spincup
