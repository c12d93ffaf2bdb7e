/*
 * Takes over the entry for a list row, starts the player lookup for it and announces all values
 * derived from it with one signal.
 */
#include "screens/play/game/SpincupRankNameRenderer.h"

namespace spincup {

void SpincupRankNameRenderer::setData(const QVariant& data)
{
    if (!assign(rankData_, data.value<std::shared_ptr<SpincupRankV21VO>>()))
        return;
    if (rankData_)
        lookUp(rankData_->id, rankData_->name);
    Q_EMIT dataChanged();
}

QString SpincupRankNameRenderer::nameStyle() const
{
    // Ids that parse to a negative number get the yellow style.
    return parseNumber(entry().id) >= 0 ? "helvroundBoldWhite16" : "helvroundBoldYellow16";
}

} // namespace spincup
