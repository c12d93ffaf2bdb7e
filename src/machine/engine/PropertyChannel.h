#pragma once

#include "platform/runtime/Text.h"

#include <functional>
#include <map>

namespace spincup {

class MachineControls;
struct MachineParts;

/// The settings of a machine as texts by name, for its host.
class PropertyChannel {
public:
    PropertyChannel(MachineParts& parts, const MachineControls& controls);

    bool setProperty(const QString& name, const QString& value);
    OptionalText getProperty(const QString& name) const;

private:
    void addSetters(const MachineControls& controls);
    void addGetters();
    bool allowsNudge() const;

    MachineParts& parts_;
    std::map<QString, std::function<void(const QString&)>> setters_;
    std::map<QString, std::function<QString()>> getters_;
};

} // namespace spincup
