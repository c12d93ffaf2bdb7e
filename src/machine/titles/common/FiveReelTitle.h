#pragma once

#include "machine/titles/Titles.h"
#include "platform/clips/Movie.h"

namespace spincup::titles {

/// Makes a `T` from its art, for `FiveReelTitle::classes`.
template <std::derived_from<Clip> T>
Owned<Clip> clipClass(const ClipArt& art)
{
    return makeOwned<T>(art);
}

/// All that tells one five-reel title from another, but for its bonus game. Its sounds are configured.
struct FiveReelTitle {
    /// Its package and its demo file have this name, with "r5" in front if it lacks that.
    QString name;
    QString logName;
    /// The wild, the scatter and the bonus symbol are the clips "<id>MC", the others the pictures "<id>".
    QStringList strip;
    /// The symbols that only results bring.
    QStringList offStrip;
    /// All symbols are clips.
    bool allAnimated = false;
    /// Symbols that still move are stopped whenever a result comes.
    bool stopsSymbolsOnResult = false;
    /// Whether the demo shows cents.
    bool demoDecimals = false;
    /// Its own clip classes, by their names within its package: "bonusgame", and any buttons.
    std::map<QString, ClassRegistry::Factory> classes;
};

Title makeTitle(const FiveReelTitle& data);

} // namespace spincup::titles
