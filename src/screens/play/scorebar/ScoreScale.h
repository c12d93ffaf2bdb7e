#pragma once

#include "core/values/AmountVO.h"

namespace spincup {

/// The winnings that the lines of the score bar stand for.
struct ScoreMarks {
    AmountVO leader;
    AmountVO firstCut;
    AmountVO secondCut;
    AmountVO cutOff;

    /// A player who has passed the leader is the leader.
    void applyLeaderRule(AmountVO winnings);
};

/// Maps winnings onto the score bar. Below the cut-off the scale ends at the prize line; from there on it
/// ends at the leader, and shows the two prize cuts. Positions count down from the top of the view.
class ScoreScale {
public:
    static constexpr int DEFAULT_PADDING_TOP = 30;
    static constexpr int DEFAULT_PADDING_BOTTOM = 25;
    static constexpr int LINE_THICKNESS = 2;
    /// The least distance between two lines, as far as the bar has room for it.
    static constexpr int MIN_SCORE_DIST = 50;
    static constexpr int HIDDEN = 0;

    struct Lines {
        int leader = HIDDEN;
        int firstCut = HIDDEN;
        int secondCut = HIDDEN;
        int prize = HIDDEN;

        bool operator==(const Lines&) const = default;
    };

    ScoreScale() = default;
    ScoreScale(int viewHeight, const ScoreMarks& marks, AmountVO winnings);

    const Lines& lines() const { return lines_; }
    /// Lies on a line when `winnings` are that line's amount, however far the line had to give way.
    int markerFor(AmountVO winnings) const;

private:
    static constexpr int TOP = DEFAULT_PADDING_TOP + LINE_THICKNESS;

    double calcScore2PixelRatio() const;
    int lineFor(AmountVO amount) const;
    void spreadDownwards();
    void spreadUpwards();

    ScoreMarks marks_;
    int scoreBottomY_ = TOP;
    Lines lines_;
};

} // namespace spincup
