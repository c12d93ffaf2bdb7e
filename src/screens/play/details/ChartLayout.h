#pragma once

#include "core/values/AmountVO.h"

#include <QSize>

#include <algorithm>
#include <vector>

namespace spincup {

/// Where the boxes of the rank chart stand: the higher the more a player has won, the leader in the middle
/// and the others by turns to the right and to the left.
class ChartLayout {
public:
    static constexpr int TOP_MARGIN = 10;
    static constexpr int BOTTOM_MARGIN = 3;
    static constexpr int BOX_WIDTH = 250;
    static constexpr int BOX_HEIGHT = 50;

    struct Place {
        int x = 0;
        int y = 0;
        /// From the box's bottom to the chart's.
        int stemLength = 0;
    };

    /// `winnings` has one amount for each box, by rank, and is not empty.
    ChartLayout(QSize chart, std::vector<AmountVO> winnings);

    Place place(int index) const;

private:
    int getX(int index) const;
    int getY(int index) const;

    QSize chart_;
    std::vector<AmountVO> winnings_;
    std::ranges::minmax_result<AmountVO> scale_;
};

} // namespace spincup
