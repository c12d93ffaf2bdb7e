#pragma once

#include "platform/runtime/Scheduler.h"

#include <pugixml.hpp>

namespace spincup {

/// Fetches the demo file of a movie that has been opened by itself: from the movie's folder, or from the
/// one that "configpath.xml" names there.
class StandAloneLoader {
public:
    /// Is given the file's root element, which lasts for the call.
    using Loaded = std::function<void(pugi::xml_node definition)>;

    /// Does nothing inside a host.
    void start(const QString& testXmlFile, Loaded onTestLoaded, Milliseconds delay);
    void cancel() { load_.reset(); }

private:
    void loadConfigFolder();
    void loadTestFile(const QString& configFolder);

    QString testXmlFile_;
    Loaded onTestLoaded_;
    /// The owner of the callbacks of the load under way.
    std::unique_ptr<QObject> load_;
};

} // namespace spincup
