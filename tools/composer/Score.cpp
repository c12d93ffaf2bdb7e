/*
 * Reads the text of a score into sounds, line by line. Repeats are written out first, then the
 * first word decides whether a line opens a sound, sets its chords, continues the last track or
 * starts a new one. The reader keeps the chords, bar length and octave between lines, and later
 * lines apply to the sound opened last, so the order of lines matters. Errors are thrown as
 * exceptions where they are found and get their line number in the outer loop.
 */
#include "Score.h"

#include "Names.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace spincup::composer {
namespace {

constexpr int OCTAVE = 12;

[[noreturn]] void refuse(const QString& what, const QString& word)
{
    throw std::runtime_error(QString("'%1' is no %2").arg(word, what).toStdString());
}

template <typename T>
T require(const std::optional<T>& found, const QString& what, const QString& word)
{
    if (!found)
        refuse(what, word);
    return *found;
}

double numberOf(const QString& word)
{
    bool ok = false;
    const double number = word.toDouble(&ok);
    if (!ok)
        refuse("number", word);
    return number;
}

int pitchClassOf(const QString& letter, const QString& accidental)
{
    // The string has one place per semitone, with blanks for the black keys, so the index is the
    // pitch: "e" is 4, "f" is 5. A sharp adds one and a flat takes one away. The letter must
    // already have been checked, since an unknown one would give -1.
    return static_cast<int>(QString("c d ef g a b").indexOf(letter.toLower())) + (accidental == "#") -
           (accidental == "b");
}

int keyOf(const QString& word)
{
    const auto match = QRegularExpression("^([a-g])([#b]?)([0-8])$").match(word);
    if (!match.hasMatch())
        refuse("note", word);
    // Octaves begin at C, and c4 is key 60: 0 + 12 * (4 + 1).
    return pitchClassOf(match.captured(1), match.captured(2)) + OCTAVE * (match.captured(3).toInt() + 1);
}

/// Semitones above C of root, third, fifth and perhaps seventh.
using Chord = std::vector<int>;

Chord chordOf(const QString& word)
{
    static const QMap<QString, Chord> kinds{
        {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"dim", {0, 3, 6}},      {"sus", {0, 5, 7}},
        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},
    };
    const auto match = QRegularExpression("^([A-G])([#b]?)(.*)$").match(word);
    if (!match.hasMatch() || !kinds.contains(match.captured(3)))
        refuse("chord", word);
    // The tones are not wrapped into one octave: "Bb7" has its root at 10 and becomes 10, 14, 17,
    // 20.
    Chord chord = kinds[match.captured(3)];
    for (int& tone : chord)
        tone += pitchClassOf(match.captured(1), match.captured(2));
    return chord;
}

/// Writes out every "(steps)*count", innermost first.
QString unfoldRepeats(QString line)
{
    // The group may hold no brackets of its own, so an inner one is found before the one around
    // it. "((a b)*2 c)*2" becomes "(a b a b  c)*2" and then the plain steps. The blank after each
    // copy keeps words apart, and surplus blanks vanish when the line is split.
    static const QRegularExpression repeat(R"(\(([^()]*)\)\*(\d+))");
    for (auto match = repeat.match(line); match.hasMatch(); match = repeat.match(line)) {
        const QString unfolded = (match.captured(1) + ' ').repeated(match.captured(2).toInt());
        line.replace(match.capturedStart(), match.capturedLength(), unfolded);
    }
    return line;
}

/// The words of a line, from which the "name=value" ones are taken out as they are asked for.
struct Words {
    QStringList list;

    std::optional<double> take(const QString& option)
    {
        // The expression has to match the whole word. Taking the word out leaves only plain words
        // in the list; a misspelt or repeated option stays behind and is refused when it is read
        // as a name, a chord or a step.
        const qsizetype position = list.indexOf(QRegularExpression(option + "=.*"));
        return position < 0 ? std::nullopt : std::optional(numberOf(list.takeAt(position).section('=', 1)));
    }
};

class ScoreReader {
public:
    std::vector<Sound> sounds;

    void readLine(const QString& line)
    {
        Words words{unfoldRepeats(line).replace('|', ' ').split(' ', Qt::SkipEmptyParts)};
        if (words.list.isEmpty() || words.list.first().startsWith('#'))
            return;
        const QString head = words.list.takeFirst();
        if (head == "sound")
            readSound(words);
        else if (sounds.empty())
            refuse("'sound' line", head);
        else if (head == "chords")
            readChords(words);
        else if (head == "+" && !sounds.back().tracks.empty())
            readSteps(sounds.back().tracks.back(), words.list);
        else
            readTrack(head, words);
    }

private:
    void readSound(Words& words)
    {
        Sound& sound = sounds.emplace_back();
        sound.stepsPerMinute = words.take("tempo").value_or(sound.stepsPerMinute);
        sound.level = words.take("level").value_or(sound.level);
        sound.ring = words.take("ring").value_or(sound.ring);
        sound.loops = words.list.removeOne("loop");
        if (words.list.size() != 1)
            refuse("name of a sound", words.list.join(' '));
        sound.name = words.list.first();
        // Chords belong to one sound, so a new one starts without any.
        chords_.clear();
    }

    void readChords(Words& words)
    {
        // A further line of chords adds to the progression, while its bar length, 8 if none is
        // given, holds for all the chords in the tracks that follow.
        bar_ = words.take("bar").value_or(8);
        for (const QString& word : words.list)
            chords_.push_back(chordOf(word));
    }

    void readTrack(const QString& instrument, Words& words)
    {
        Track& track = sounds.back().tracks.emplace_back();
        track.program =
            instrument == "drums" ? Track::DRUMS : require(programOf(instrument), "instrument", instrument);
        track.velocity = static_cast<int>(words.take("velocity").value_or(track.velocity));
        // Kept in a member so that "+" lines go on in the octave of the track they continue.
        octave_ = static_cast<int>(words.take("octave").value_or(4));
        const bool fills = words.list.removeOne("fill");
        const double end = bar_ * static_cast<double>(chords_.size());
        // With four chords of 8 steps, a pattern of 8 is read four times, each time against the
        // chord then in force. The pattern is not cut: one of 12 steps ends at 36. A pattern
        // without length would never reach the end, hence the test for zero, and the 0.01 absorbs
        // rounding in summed lengths.
        do
            readSteps(track, words.list);
        while (fills && track.length > 0 && track.length < end - 0.01);
    }

    void readSteps(Track& track, const QStringList& steps) const
    {
        for (const QString& step : steps) {
            const double length = step.contains(':') ? numberOf(step.section(':', 1)) : 1;
            // "c4+e4:2" is two tones of two steps each. A "." adds no note and only moves the
            // track on.
            if (const QString tones = step.section(':', 0, 0); tones != ".") {
                for (const QString& tone : tones.split('+'))
                    addTone(track, tone, length);
            }
            // Moved on only after all tones of the step are added, since each note takes its start
            // from this length.
            track.length += length;
        }
    }

    void addTone(Track& track, const QString& tone, double length) const
    {
        const auto add = [&](int key, int slide = 0) {
            track.notes.push_back({track.length, length, key, slide});
        };
        if (track.program == Track::DRUMS) {
            add(require(drumKeyOf(tone), "drum", tone));
        } else if (tone == "chord") {
            // Each tone is brought into the same octave, so Bb7 in octave 4 gives the keys 70, 62,
            // 65 and 68. Degrees, below, are not wrapped and keep their distance from the root.
            for (const int pitch : chordAt(track.length))
                add(pitch % OCTAVE + OCTAVE * (octave_ + 1));
        } else if (!tone.isEmpty() && tone.front().isDigit()) {
            add(degreeOf(chordAt(track.length), tone) + OCTAVE * (octave_ + 1));
        } else {
            // "c4~e4" starts at 60 and slides by 4. Without a "~" both sections are the whole
            // word, and the slide is 0. An empty tone also ends up here and is refused.
            const int from = keyOf(tone.section('~', 0, 0));
            add(from, keyOf(tone.section('~', -1)) - from);
        }
    }

    const Chord& chordAt(double step) const
    {
        if (chords_.empty())
            refuse("line that this sound has", "chords");
        // The progression starts over after its last chord: with two chords of 8 steps, step 17 is
        // under the first again. The 0.01 lets a step that rounding left just short of a bar line
        // count as beyond it.
        return chords_[static_cast<std::size_t>((step + 0.01) / bar_) % chords_.size()];
    }

    static int degreeOf(const Chord& chord, const QString& degree)
    {
        // A seventh is the chord's fourth tone if it has one, and otherwise a minor seventh above
        // the root. "3" is simply the second tone, which in a "sus" chord is the fourth.
        const QMap<QString, int> degrees{
            {"1", chord[0]},           {"3", chord[1]},
            {"5", chord[2]},           {"6", chord[0] + 9},
            {"8", chord[0] + OCTAVE},  {"7", chord.size() > 3 ? chord[3] : chord[0] + 10},
            {"10", chord[1] + OCTAVE}, {"12", chord[2] + OCTAVE},
        };
        if (!degrees.contains(degree))
            refuse("degree of a chord", degree);
        return degrees[degree];
    }

    std::vector<Chord> chords_;
    double bar_ = 8;
    int octave_ = 4;
};

} // namespace

double Sound::length() const
{
    return tracks.empty() ? 0 : std::ranges::max(tracks, {}, &Track::length).length;
}

std::vector<Sound> parseScore(const QString& text)
{
    ScoreReader reader;
    int number = 0;
    for (const QString& line : text.split('\n')) {
        try {
            ++number;
            reader.readLine(line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return reader.sounds;
}

} // namespace spincup::composer
