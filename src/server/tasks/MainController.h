#pragma once

#include "platform/runtime/ClassName.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace spincup {

/// A request for server work. Its type picks the command that does it.
class ControllerEvent {
public:
    explicit ControllerEvent(QString type) : type_(std::move(type)) {}
    virtual ~ControllerEvent() = default;

    const QString& type() const { return type_; }

    /// Runs a new command before it returns. A type without a command has no effect.
    void dispatch() const;

private:
    QString type_;
};

/// The front controller: makes a new command for every event. The seven general tasks are registered from the
/// start.
class MainController {
public:
    MainController();

    /// `Command` names its `Event` class and has `execute(const Event&)`. The first registration of a type
    /// stays.
    template <typename Command>
    void addNewCommand(const QString& type)
    {
        addRunner(type, className(typeid(Command)), [](const ControllerEvent& event) {
            std::make_shared<Command>()->execute(dynamic_cast<const typename Command::Event&>(event));
        });
    }

    void dispatch(const ControllerEvent& event) const;

private:
    using Runner = std::function<void(const ControllerEvent&)>;

    void addRunner(const QString& type, const QString& commandName, Runner runner);

    std::map<QString, Runner> addedCommands_;
};

} // namespace spincup
