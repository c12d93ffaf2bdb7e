#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

namespace spincup::composer {

/// Times are in steps.
struct Note {
    double start = 0;
    double length = 1;
    int key = 0;
    /// Semitones by which the pitch slides while the note lasts.
    int slide = 0;
};

struct Track {
    /// A General MIDI program, or `DRUMS`.
    int program = 0;
    int velocity = 100;
    std::vector<Note> notes;
    double length = 0;

    static constexpr int DRUMS = -1;
};

struct Sound {
    QString name;
    double stepsPerMinute = 480;
    /// Decibels above the level that all sounds share.
    double level = 0;
    /// Seconds that a one-shot sound may ring on after its last step.
    double ring = 0.5;
    bool loops = false;
    std::vector<Track> tracks;

    double seconds(double steps) const { return steps * 60 / stepsPerMinute; }
    double length() const;
};

/// The sounds of a score, in the notation of art/sounds/README.md. Throws, naming the line, on what is not.
std::vector<Sound> parseScore(const QString& text);

} // namespace spincup::composer
