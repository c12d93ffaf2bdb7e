/*
 * Builds the strips that a reel shows. A stopped strip is made anew for each result, with a holder
 * for each symbol and its glow; the blurred strip is such a strip of the whole reel, blurred once
 * and kept as a picture. Symbols come from still pictures or from clips of the movie, and clips
 * wait on their first frame until animateSymbol() plays them. Runs of symbols wrap around the end
 * of reelDef.
 */
#include "machine/engine/reels/ReelStrips.h"

#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

constexpr auto SHARED_GLOW = "com.korvane.reelkit.mobile.WinGlow";
constexpr int START_SYMBOLS = 5;

} // namespace

void SymbolStrip::animateSymbol(int position, bool winGlow)
{
    if (position < 0 || position >= std::ssize(rows))
        return;
    const Row& row = rows[static_cast<std::size_t>(position)];
    // Either part may be null: an unknown symbol has neither, and art without a glow clip leaves
    // that out.
    if (row.glow && winGlow)
        row.glow->play();
    if (row.animation)
        row.animation->play();
}

void SymbolStrip::stopAnimateSymbols()
{
    for (const Row& row : rows) {
        for (Clip* clip : {row.glow, row.animation}) {
            if (clip)
                clip->gotoAndStop(1);
        }
    }
}

ReelStrips::ReelStrips(const Movie* movie, ReelSettings settings, ReelArt art)
    : movie_(movie), settings_(std::move(settings)), art_(std::move(art))
{
    Logging::debug("ReelStrips.ReelStrips(): nameSpace=", art_.nameSpace);
    // The blurred strip shows the symbols at their design size; they are made side by side for it.
    for (const auto& [id, picture] : art_.symbolBitmaps)
        picture.prepare(Picture::Detail::COARSE);
}

Owned<SymbolStrip> ReelStrips::stoppedStrip(const QStringList& symbols) const
{
    auto strip = makeOwned<SymbolStrip>();
    // A row is added even for a symbol that cannot be made, so that positions in `rows` match
    // those in the result.
    for (int row = 0; row < symbols.size(); ++row)
        strip->rows.push_back(addRow(*strip, symbols[row], row));
    return strip;
}

Owned<Bitmap> ReelStrips::blurredStrip()
{
    if (blurred_.isNull()) {
        const auto bitmap = verticallyBlurred(
            stoppedStrip(stripRun(0, art_.reelDef.size() + settings_.visibleSymbols)), settings_.speed);
        blurred_ = bitmap->picture();
        // Blurring may move the picture's edge, so its corner is kept to put later bitmaps in the
        // same place.
        blurredTopLeft_ = bitmap->boundsInParent().topLeft();
    }
    return makeOwned<Bitmap>(blurred_, blurredTopLeft_);
}

void ReelStrips::prepareBlurredStrip()
{
    // Called only to fill blurred_ ahead of the first spin; the bitmap it returns is dropped.
    blurredStrip();
    blurred_.prepare();
}

QStringList ReelStrips::getStartSymbols() const
{
    // Starts at a random place and may run over the end: from place 18 of 20 it takes 18, 19, 0, 1
    // and 2.
    return stripRun(toInteger(scheduler().random() * static_cast<double>(art_.reelDef.size())),
                    START_SYMBOLS);
}

SymbolStrip::Row ReelStrips::addRow(Clip& strip, const QString& symbolId, int row) const
{
    auto symbol = createSymbol(symbolId);
    if (!symbol)
        return {};
    Clip* holder = strip.addChild(makeOwned<Clip>());
    holder->setY(settings_.rowCentre(row));
    Clip* glow = holder->addChild(createGlow());
    // The cast gives null for a symbol that is not a Clip, and animateSymbol() then plays just the
    // glow.
    return {symbolId, glow, qobject_cast<Clip*>(holder->addChild(std::move(symbol)))};
}

Owned<DisplayObject> ReelStrips::createSymbol(const QString& symbolId) const
{
    if (const auto still = art_.symbolBitmaps.find(symbolId); still != art_.symbolBitmaps.end()) {
        const QSizeF size = still->second.size();
        // Half the size is taken off, so that the picture is centred on the holder, which stands
        // at the centre of the row.
        return makeOwned<Bitmap>(still->second, QPointF(-size.width() / 2, -size.height() / 2));
    }
    // A still picture wins over a clip. An id in neither set gives null without a log entry, while
    // a listed clip that the movie lacks is logged.
    if (!art_.animatedSymbols.contains(symbolId))
        return nullptr;
    const QString className = concat(art_.nameSpace, ".", symbolId, "MC");
    auto clip = createClip(className);
    if (!clip)
        Logging::error("ReelStrips.createSymbol(): Class not found: ", className);
    return clip;
}

Owned<Clip> ReelStrips::createGlow() const
{
    // The machine's own glow is preferred to the shared one.
    auto glow = createClip(art_.nameSpace + ".WinGlow");
    if (!glow)
        glow = createClip(SHARED_GLOW);
    if (glow)
        glow->setPosition(-glow->bounds().center());
    return glow;
}

Owned<Clip> ReelStrips::createClip(const QString& name) const
{
    auto clip = movie_ ? movie_->createClip(name) : nullptr;
    if (clip)
        clip->gotoAndStop(1);
    return clip;
}

QStringList ReelStrips::stripRun(qsizetype first, qsizetype count) const
{
    QStringList run;
    // An empty reelDef ends the loop at once, before the remainder would divide by zero.
    for (qsizetype place = first; place < first + count && !art_.reelDef.isEmpty(); ++place)
        run.append(art_.reelDef[place % art_.reelDef.size()]);
    return run;
}

} // namespace spincup
