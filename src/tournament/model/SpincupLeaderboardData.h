#pragma once

#include "platform/runtime/Observable.h"
#include "platform/runtime/ObservableList.h"
#include "platform/runtime/Scheduler.h"
#include "tournament/records/Leaderboards.h"

namespace spincup {

/// Holds the leaderboards and shows the selected one. A board is asked for only when it is selected.
class SpincupLeaderboardData : public QObject {
    Q_OBJECT
    // Of the board on show.
    SPINCUP_OBSERVABLE(QString, myStatusText, setMyStatusText, {})
    SPINCUP_OBSERVABLE(int, numberOfWinners, setNumberOfWinners, 0)
    SPINCUP_OBSERVABLE(std::optional<Currency>, prizeCurrency, setPrizeCurrency, {})
    SPINCUP_OBSERVABLE(std::optional<AmountVO>, prizeAmount, setPrizeAmount, {})
    SPINCUP_OBSERVABLE(QDateTime, endTime, setEndTime, {})

public:
    using Board = SpincupLeaderboardRpcVO;
    using Boards = ObservableList<std::shared_ptr<Board>>;
    using Entries = ObservableList<std::shared_ptr<SpincupLeaderboardRpcEntryV21VO>>;

    /// `ONE_SHOT` asks for a board once, and then not again before `enableAutoUpdate`.
    enum class Refresh { WHEN_STALE, ONE_SHOT };

    explicit SpincupLeaderboardData(int size, Refresh refresh = Refresh::WHEN_STALE)
        : size_(size), useOneShotMechanism_(refresh == Refresh::ONE_SHOT)
    {}

    Boards& leaderboardList() { return leaderboardList_; }
    Boards& previousLeaderboards() { return previousLeaderboards_; }
    /// The rows of the board on show.
    Entries& leaderboardDisplayData() { return leaderboardDisplayData_; }

    const std::optional<TrophyType>& selectedLeaderboardType() const { return selectedLeaderboardType_; }
    bool isPrevious() const { return isPrevious_; }
    /// Null when there is none.
    std::shared_ptr<Board> getLeaderboard(std::optional<TrophyType> type, bool previous = false) const;

    /// Shows what is stored of that board, and asks for it if it has never been loaded or is stale.
    void selectLeaderboard(std::optional<TrophyType> type, bool previous = false);
    void enableAutoUpdate();

    void setAvailableLeaderboardsList(const std::vector<Board>& available);
    /// An answer to a request for fewer `rows` than this holder shows is ignored.
    void updateLeaderboard(const Board& answer, bool previous, int rows);

private:
    struct Intervals {
        Milliseconds current;
        Milliseconds previous;
    };

    const Boards& boards(bool previous) const { return previous ? previousLeaderboards_ : leaderboardList_; }
    bool needsUpdate(const Board& board, bool previous);
    bool requestSelected();
    void accept(const Board& answer, bool previous);
    void store(Board& board, const Board& answer) const;
    void updateDisplayData(const Board& board, bool showsStanding);
    QString standingText(const Board& board) const;

    int size_;
    bool useOneShotMechanism_;
    std::optional<TrophyType> selectedLeaderboardType_;
    bool isPrevious_ = false;
    /// From a selection that asks for its board until the next answer, whichever board that is of.
    bool awaitsSelected_ = false;
    std::optional<Intervals> intervals_;
    Boards leaderboardList_;
    Boards previousLeaderboards_;
    Entries leaderboardDisplayData_;
};

} // namespace spincup
