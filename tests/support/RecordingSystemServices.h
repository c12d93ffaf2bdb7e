#pragma once

#include "platform/device/Device.h"
#include "platform/runtime/ProcessScope.h"

namespace spincup {

/// Notes what the application asks of the system, and does none of it.
class RecordingSystemServices : public SystemServices {
public:
    static RecordingSystemServices& install()
    {
        return ProcessScope::provide<SystemServices>(std::make_unique<RecordingSystemServices>());
    }

    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void exit(int code) override { exitCode = code; }

    bool keptAwake = false;
    std::optional<int> exitCode;
    QStringList links;

protected:
    bool launch(const QUrl& link) override
    {
        links.append(link.toString(QUrl::FullyEncoded));
        return true;
    }
};

} // namespace spincup
