#pragma once

#include "platform/clips/Graphics.h"
#include "platform/clips/Movie.h"

#include <array>
#include <map>
#include <span>

namespace spincup {

/// The measures and the motion of a machine's reels. Distances are design units; y grows downwards.
struct ReelSettings {
    static constexpr int DEFAULT_SPIN_SPEED = 70;
    /// The result falls, bounces and settles.
    static constexpr std::array DEFAULT_COUNTDOWN_Y_POS{0,   -1, -1, -2,  -2,  0,    0,    -5,   -10,  -15,
                                                        -12, 2,  2,  -30, -65, -100, -135, -170, -205, -240};

    int numberOfReels = 3;
    int visibleSymbols = 3;
    int symbolHeight = 90;
    /// Moves the first row down and shortens the row pitch by as much.
    int symbolOffset = 0;
    /// How far a spinning reel moves in a frame.
    int speed = DEFAULT_SPIN_SPEED;
    /// Where the result stands on each frame of a stop, read from the end.
    std::span<const int> countDownYPositions = DEFAULT_COUNTDOWN_Y_POS;

    int rowCentre(int row) const { return symbolOffset + row * (symbolHeight - symbolOffset); }
};

/// What a title shows on its reels.
struct ReelArt {
    /// The package of the title's own glow and of its animated symbols.
    QString nameSpace;
    /// The still symbols by id.
    std::map<QString, Picture> symbolBitmaps;
    /// The ids whose art is the clip "<nameSpace>.<id>MC".
    QStringList animatedSymbols;
    /// What passes by while a reel spins.
    QStringList reelDef;
};

/// A column of symbols that can be animated row by row.
class SymbolStrip : public Clip {
public:
    /// Either may be null: a still symbol has no clip of its own.
    struct Row {
        QString symbolId;
        Clip* glow = nullptr;
        Clip* animation = nullptr;
    };

    void animateSymbol(int position, bool winGlow);
    void stopAnimateSymbols();

    std::vector<Row> rows;
};

/// Builds the strips that the reels of one machine show.
class ReelStrips {
public:
    ReelStrips(const Movie* movie, ReelSettings settings, ReelArt art);

    const ReelSettings& settings() const { return settings_; }

    Owned<SymbolStrip> stoppedStrip(const QStringList& symbols) const;
    /// The whole spin strip, blurred, and its first rows again so that it wraps without a seam.
    Owned<Bitmap> blurredStrip();
    /// Begins to blur the strip on another thread, which would take the first spin a good part of a frame.
    void prepareBlurredStrip();
    /// The distance after which the blurred strip repeats.
    int reelLength() const { return settings_.rowCentre(static_cast<int>(art_.reelDef.size())); }
    /// A run of the spin strip from a random place.
    QStringList getStartSymbols() const;

private:
    SymbolStrip::Row addRow(Clip& strip, const QString& symbolId, int row) const;
    Owned<DisplayObject> createSymbol(const QString& symbolId) const;
    Owned<Clip> createGlow() const;
    Owned<Clip> createClip(const QString& name) const;
    QStringList stripRun(qsizetype first, qsizetype count) const;

    const Movie* movie_;
    ReelSettings settings_;
    ReelArt art_;
    /// All reels show the same strip, so it is blurred once.
    Picture blurred_;
    QPointF blurredTopLeft_;
};

} // namespace spincup
