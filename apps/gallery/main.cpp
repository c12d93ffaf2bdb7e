/*
 * Runs the gallery's scenes that match an optional name filter, one after another, and turns the
 * gallery's verdict into the exit status. While scenes run, Qt's messages go to the gallery too,
 * and a warning or worse counts there as an expectation that was not met.
 */
#include "Gallery.h"

#include "common/CommandLine.h"
#include "common/Headless.h"
#include "platform/runtime/Logging.h"
#include "platform/runtime/ProcessScope.h"

#include <QGuiApplication>

using namespace spincup;

namespace {

// Qt's message handler is a plain function that carries no context, so it finds the gallery here.
// Set this before installing the handler, and remove the handler before the gallery goes out of
// scope.
Gallery* theGallery = nullptr;

void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    theGallery->expect(type == QtDebugMsg || type == QtInfoMsg, message);
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine commandLine("Draws every screen, popup and machine of Spincup into PNG files.");
    commandLine.addPositionalArgument("DIR", "The folder for the pictures.");
    commandLine.addOption({"only", "Draws only the scenes whose name contains this.", "TEXT"});
    commandLine.addOption({"verbose", "Shows the application's log."});
    commandLine.read(argc, argv, 1, 1);
    if (!commandLine.isSet("verbose"))
        Logging::redirect([](Logging::Level, const QString&) {});

    const Headless headless;
    const QGuiApplication application(argc, argv);
    Gallery gallery(commandLine.positionalArguments().first());
    theGallery = &gallery;
    qInstallMessageHandler(failOnWarning);

    int scenesDrawn = 0;
    for (const auto& [name, scene] : Gallery::scenes()) {
        // Without --only the filter is empty, which each name contains, so nothing is skipped.
        if (!name.contains(commandLine.value("only")))
            continue;
        // A scope of its own for each scene, with a new scheduler, ends before the next scene
        // begins.
        const ProcessScope scope(std::make_unique<SteppedScheduler>());
        scene(gallery);
        ++scenesDrawn;
    }
    qInstallMessageHandler(nullptr);
    if (scenesDrawn == 0)
        commandLine.fail("No scene has such a name.");
    return gallery.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
