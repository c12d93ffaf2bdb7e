#pragma once

#include "screens/base/PlayerLookup.h"
#include "tournament/records/Standings.h"

namespace spincup {

/// What one row of the top list shows. A row is given one entry after another as the list scrolls and
/// changes.
class SpincupRankNameRenderer : public PlayerLookup {
    Q_OBJECT
    QML_ELEMENT
    /// An item of a rank list; anything else empties the row.
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(int rank READ rank NOTIFY dataChanged)
    Q_PROPERTY(QString winnings READ winnings NOTIFY dataChanged)
    Q_PROPERTY(QString nameStyle READ nameStyle NOTIFY dataChanged)
    /// Both by metal: gold, silver, bronze.
    Q_PROPERTY(QList<int> trophies READ trophies NOTIFY dataChanged)
    Q_PROPERTY(QList<bool> stars READ stars NOTIFY dataChanged)

public:
    using PlayerLookup::PlayerLookup;

    QVariant data() const { return QVariant::fromValue(rankData_); }
    void setData(const QVariant& data);

    int rank() const { return entry().rank; }
    QString winnings() const { return entry().winnings.toString(false, true); }
    QString nameStyle() const;
    QList<int> trophies() const { return {entry().gold, entry().silver, entry().bronze}; }
    QList<bool> stars() const { return {entry().wonGoldLB, entry().wonSilverLB, entry().wonBronzeLB}; }

Q_SIGNALS:
    void dataChanged();

private:
    SpincupRankV21VO entry() const { return rankData_ ? *rankData_ : SpincupRankV21VO(); }

    std::shared_ptr<SpincupRankV21VO> rankData_;
};

} // namespace spincup
