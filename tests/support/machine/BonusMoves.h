#pragma once

#include "support/machine/HostedMachine.h"

namespace spincup {

/// What a player does to get through a title's bonus game. In most, that is a click on a field.
struct BonusMoves {
    /// Gets from the opened game to its fields.
    std::function<void(HostedMachine&)> open = [](HostedMachine&) {};
    std::function<void(HostedMachine&, int fieldId)> pick = &HostedMachine::pickField;
    /// Lets out an answer that has come.
    std::function<void(HostedMachine&)> release = [](HostedMachine&) {};

    static BonusMoves of(const QString& title);
};

} // namespace spincup
