#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/Graphics.h"

namespace spincup::titles {

/// One of the pictures "bonusgame_<kind>" of a title's `package`, each as likely as the next, centred on
/// `centre`.
Owned<Bitmap> randomTreasure(const Clip& game, const QString& package, const QStringList& kinds,
                             QPointF centre);

} // namespace spincup::titles
