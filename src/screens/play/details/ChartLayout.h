#pragma once

#include "core/values/AmountVO.h"

#include <QRect>

#include <vector>

namespace spincup {

/// Where the boxes of the rank chart stand: the higher the more a player has won, the leader in the middle
/// and the others by turns to the right and to the left. Boxes that would cover each other give way, sideways
/// first, and never so that a lower score stands higher.
class ChartLayout {
public:
    static constexpr int TOP_MARGIN = 10;
    static constexpr int BOTTOM_MARGIN = 3;
    static constexpr int BOX_WIDTH = 250;
    static constexpr int BOX_HEIGHT = 50;

    struct Place {
        QRect frame;
        /// From the box's bottom to the chart's.
        int stemLength = 0;
    };

    /// `winnings` has one amount for each box, by rank, and is not empty.
    ChartLayout(QSize chart, const std::vector<AmountVO>& winnings);

    Place place(int index) const;

private:
    void calcCoordinates(const std::vector<AmountVO>& winnings);
    int getX(int index, int count) const;
    int getY(AmountVO behindLeader, AmountVO span) const;
    int usableHeight() const;

    void stepAside();
    void spreadVertically();

    QSize chart_;
    std::vector<QRect> frames_;
};

} // namespace spincup
