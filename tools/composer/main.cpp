/*
 * Composes every sound of a score into an Ogg file of its own: the score is parsed, and each sound
 * is then played, mastered and written under its name. A failure ends the run with a message and a
 * failing exit code.
 */
#include "Mastering.h"

#include <QDir>
#include <QFile>

#include <iostream>

using namespace spincup::composer;

namespace {

void compose(const QString& soundFont, const QString& scorePath, const QDir& folder)
{
    QFile score(scorePath);
    if (!score.open(QFile::ReadOnly))
        throw std::runtime_error(score.errorString().toStdString());
    folder.mkpath(".");
    Orchestra orchestra(soundFont);
    // The whole score is parsed before the loop starts, so an error in its notation is reported
    // before any sound is written.
    for (const Sound& sound : parseScore(QString::fromUtf8(score.readAll())))
        writeOgg(master(orchestra.play(sound), sound), folder.filePath(sound.name + ".ogg"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: spincup-composer SOUNDFONT SCORE FOLDER\n";
        return EXIT_FAILURE;
    }
    try {
        compose(argv[1], argv[2], QDir(QDir::current().absoluteFilePath(argv[3])));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << argv[2] << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
