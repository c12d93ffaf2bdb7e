#pragma once

#include "machine/contract/SlotDefinition.h"
#include "practice/slots/SlotMachine.h"

#include <QDir>

namespace spincup::practice {

/// One slot machine, as it is played here and as clients are told of it.
struct Title {
    /// Names its configuration, its movie and its icons.
    QString key;
    SlotDefinition definition;
    std::unique_ptr<const SlotMachine> machine;
    bool hasMovie = false;

    /// Throws `std::runtime_error` when a configuration is missing or cannot be played.
    static std::vector<Title> loadAll(const QDir& applicationFolder);
};

} // namespace spincup::practice
