/*
 * Translates the names that a score uses for instruments and drums into MIDI numbers. A number is
 * not written down anywhere: it is the position of the name in a space-separated list, plus the
 * number of the list's first entry. Adding, removing or moving a word therefore renumbers the
 * words after it.
 */
#include "Names.h"

#include <QStringList>

namespace spincup::composer {
namespace {

/// In program order, a family of eight to a line.
constexpr auto INSTRUMENTS =
    "piano brightpiano electricgrand honkytonk epiano fmpiano harpsichord clavinet "
    "celesta glockenspiel musicbox vibraphone marimba xylophone bells dulcimer "
    "organ percussiveorgan rockorgan churchorgan reedorgan accordion harmonica bandoneon "
    "nylonguitar steelguitar jazzguitar cleanguitar mutedguitar overdrive distortion harmonics "
    "doublebass bass pickedbass fretless slapbass popbass synthbass rubberbass "
    "violin viola cello contrabass tremolo pizzicato harp timpani "
    "strings slowstrings synthstrings padstrings choir oohs synthvoice hit "
    "trumpet trombone tuba mutedtrumpet horn brass synthbrass softbrass "
    "sopranosax altosax tenorsax baritonesax oboe englishhorn bassoon clarinet "
    "piccolo flute recorder panflute bottle shakuhachi whistle ocarina "
    "square saw calliope chiff charang solovoice fifths basslead "
    "fantasia warmpad polysynth spacevoice bowedglass metalpad halo sweep "
    "rain soundtrack crystal atmosphere brightness goblins echoes scifi "
    "sitar banjo shamisen koto kalimba bagpipe fiddle shanai "
    "tinklebell agogo steeldrum woodblock taiko melodictom synthdrum reversecymbal "
    "fretnoise breath seashore bird telephone helicopter applause gunshot";

constexpr int FIRST_DRUM_KEY = 27;
// Adjacent literals are joined into one string, so the space at the end of each line keeps its
// last word apart from the first word of the next. The first word has key 27, which makes "kick",
// nine places on, key 36.
constexpr auto DRUMS =
    "zap slap scratch scratchback sticks click tick ding "
    "boom kick rim snare clap tightsnare floortom hat lowtom pedal midtom openhat "
    "hightom toptom crash pipetom ride china ridebell tambourine splash cowbell bigcrash "
    "vibraslap softride bongo lowbongo muteconga conga lowconga timbale lowtimbale "
    "agogo lowagogo cabasa maracas whistle longwhistle guiro longguiro claves "
    "block lowblock cuica opencuica mutetriangle triangle shaker jingle belltree castanets";

std::optional<int> positionIn(const char* names, const QString& name, int first)
{
    // Whole words are compared, with their case: "bass" gives 33 and is not found inside
    // "doublebass". An unknown name has position -1 and becomes an empty result, which leaves the
    // error message to the caller.
    const qsizetype position = QString(names).split(' ').indexOf(name);
    return position < 0 ? std::nullopt : std::optional(first + static_cast<int>(position));
}

} // namespace

std::optional<int> programOf(const QString& instrument)
{
    return positionIn(INSTRUMENTS, instrument, 0);
}

std::optional<int> drumKeyOf(const QString& drum)
{
    return positionIn(DRUMS, drum, FIRST_DRUM_KEY);
}

} // namespace spincup::composer
