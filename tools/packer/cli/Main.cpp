/*
 * Runs the Packer on one source from the command line. Only when everything has been packed are
 * the stamp and its list of inputs written, so a failed run does not pass for a finished one. An
 * error goes to the error stream behind the name of the source, and the exit code tells the build.
 */
#include "packer/Packer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace spincup::packer;

namespace {

/// Marks the source as packed, and tells the build tool in a Makefile rule what it was made from.
void writeStamp(const QString& stamp, QStringList inputs)
{
    writeFile(stamp + ".d", (QString(stamp).replace(" ", "\\ ") + ": " +
                             inputs.replaceInStrings(" ", "\\ ").join(' ') + '\n')
                                .toUtf8());
    // Comes last, so a fresh stamp has its list of inputs beside it.
    writeFile(stamp, {});
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object exists, which picks its platform when
    // constructed. Offscreen, it needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Turns a source of art into pictures and movies. The build runs it.");
    parser.addHelpOption();
    parser.addOptions({{"art", "The folder of the sources.", "dir", "art"},
                       {"output", "The application's folder.", "dir", "."},
                       {"cache", "Where rendered pictures are kept.", "dir", ".cache/art"},
                       {"stamp", "A file to touch when done; its inputs are listed in <file>.d.", "file"}});
    parser.addPositionalArgument("source", "A path below the folder of the sources.");
    parser.process(application);
    // showHelp ends the process, so there is exactly one argument below.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    const QString source = parser.positionalArguments().front();
    try {
        Packer packer({parser.value("art"), parser.value("output"), parser.value("cache")});
        packer.pack(source);
        if (parser.isSet("stamp"))
            writeStamp(parser.value("stamp"), packer.filesRead());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << qPrintable(source) << ": error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
