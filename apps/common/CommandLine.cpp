/*
 * Reads a program's arguments through QCommandLineParser and ends the process itself when they do
 * not fit, so a caller that gets past `read` has an accepted number of operands.
 */
#include "common/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace spincup {

CommandLine::CommandLine(const QString& description)
{
    setApplicationDescription(description);
    addOption({{"h", "help"}, "Shows this help."});
}

void CommandLine::read(int argc, char** argv, int fewestOperands, int mostOperands)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    program_ = QFileInfo(arguments.value(0)).fileName();

    if (!parse(arguments))
        fail(errorText());
    if (isSet("help")) {
        // The help text takes the program's name from the application object, so one must exist by
        // now. showHelp then exits.
        const QCoreApplication namesTheProgram(argc, argv);
        showHelp();
    }
    if (positionalArguments().size() < fewestOperands)
        fail("An argument is missing; see --help.");
    // With at most one operand, "a b" is refused for "b", at index 1.
    if (positionalArguments().size() > mostOperands)
        fail(QString("Unexpected argument '%1'.").arg(positionalArguments().at(mostOperands)));
}

void CommandLine::fail(const QString& problem) const
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(program_), qUtf8Printable(problem));
    std::_Exit(EXIT_FAILURE);
}

} // namespace spincup
