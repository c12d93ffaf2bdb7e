/*
 * Plays a single title, chosen by name on the command line, in a window of its own. The title is
 * settled first, then play() sets up the process scope, folders, fonts and titles before the
 * window opens the movie. A failed load comes back through a callback that ends the event loop,
 * and the reason is reported after it.
 */
#include "MachineWindow.h"

#include "common/CommandLine.h"
#include "machine/titles/Titles.h"
#include "platform/clips/Fonts.h"
#include "platform/runtime/ProcessScope.h"
#include "platform/storage/Folders.h"

#include <QGuiApplication>

#include <cstdio>

using namespace spincup;

namespace {

// Names are compared exactly, case included. The end of the function has no return because it
// relies on fail() to end the process.
titles::Title chosenTitle(const CommandLine& commandLine)
{
    if (commandLine.positionalArguments().isEmpty())
        commandLine.fail("Name a title; --list prints them.");
    const QString name = commandLine.positionalArguments().first();
    for (const titles::Title& title : titles::allTitles()) {
        if (title.name == name)
            return title;
    }
    commandLine.fail("There is no title \"" + name + "\"; --list prints them.");
}

int play(const titles::Title& title, const CommandLine& commandLine)
{
    // Made first so that it is destroyed last, after the window and its movie.
    const ProcessScope scope(std::make_unique<SystemScheduler>());
    Folders& folders = Folders::getInstance();
    const QUrl movie = QUrl::fromLocalFile(folders.applicationFolder() + '/' + title.moviePath());
    folders.setApplicationAddress(movie.toString(QUrl::FullyEncoded)); // a "file:" address starts the demo
    loadFonts();
    titles::registerTitles();

    // Declared before the window because the window's callback holds a reference to it and must
    // not outlive it.
    OptionalText failure;
    MachineWindow window;
    window.setTitle("Spincup: " + title.name);
    window.open(movie, [&failure](const QString& reason) {
        failure = reason;
        QCoreApplication::exit(EXIT_FAILURE);
    });
    const int status = QCoreApplication::exec();
    // An empty failure means that the loop ended for another reason, such as the window being
    // closed, and its own status is passed on.
    if (failure)
        commandLine.fail("Cannot load the movie: " + *failure);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine("Plays one slot machine of Spincup by itself, on its demo server.");
    commandLine.addPositionalArgument("TITLE", "The machine to play.");
    commandLine.addOption({"list", "Prints the titles, one a line."});
    commandLine.read(argc, argv, 0, 1);
    // Answered before the application object exists, so listing the titles needs no display.
    if (commandLine.isSet("list")) {
        for (const titles::Title& title : titles::allTitles())
            std::puts(qUtf8Printable(title.name));
        return EXIT_SUCCESS;
    }
    const titles::Title title = chosenTitle(commandLine);
    const QGuiApplication application(argc, argv);
    return play(title, commandLine);
}
