/*
 * Picks a bonus picture at random and hands it to the caller as an owned, centred bitmap.
 */
#include "machine/titles/common/Treasure.h"

#include "machine/titles/common/Package.h"

namespace spincup::titles {

Owned<Bitmap> randomTreasure(const Clip& game, const QString& package, const QStringList& kinds,
                             QPointF centre)
{
    // The cast cuts off the fraction: with three kinds, 0.7 gives 2.1 and so index 2. The list
    // must not be empty.
    const auto index = static_cast<qsizetype>(scheduler().random() * static_cast<double>(kinds.size()));
    const QString name = "bonusgame_" + kinds[index];
    Logging::debug("addWinImage(): ", name);
    auto treasure = makeOwned<Bitmap>(requirePicture(game, package + '.' + name));
    treasure->setObjectName(name);
    treasure->setPosition(centre - treasure->bounds().center());
    return treasure;
}

} // namespace spincup::titles
