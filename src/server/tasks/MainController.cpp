/*
 * Maps an event's type string to a runner that makes and executes a command. Events dispatch
 * themselves through the main model's controller, which registers the general commands while it is
 * constructed.
 */
#include "server/tasks/MainController.h"

#include "platform/runtime/Logging.h"
#include "server/model/MainModel.h"
#include "server/tasks/GeneralTasks.h"

namespace spincup {

void ControllerEvent::dispatch() const
{
    mainModel().mainController().dispatch(*this);
}

MainController::MainController()
{
    addGeneralCommands(*this);
}

void MainController::dispatch(const ControllerEvent& event) const
{
    if (const auto entry = addedCommands_.find(event.type()); entry != addedCommands_.end())
        entry->second(event);
}

void MainController::addRunner(const QString& type, const QString& commandName, Runner runner)
{
    // `second` is false for a type already in the map: the earlier runner stays and the new one is
    // dropped.
    if (addedCommands_.try_emplace(type, std::move(runner)).second)
        Logging::info("MainController.addNewCommand(): Command ", commandName, " registered for ", type);
    else
        Logging::info("MainController.addNewCommand(): Command already registered for ", type);
}

} // namespace spincup
