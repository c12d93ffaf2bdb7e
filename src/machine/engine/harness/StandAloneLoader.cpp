/*
 * Fetches two XML files in turn when the movie runs without a host: configpath.xml, which names a
 * folder, and then the test file from that folder, whose root element goes to the callback given
 * to start(). The delay and both loads are tied to load_, so resetting it ends the chain at
 * whatever step it has reached. If the test file fails, the error is logged and the callback is
 * not called.
 */
#include "machine/engine/harness/StandAloneLoader.h"

#include "machine/contract/Xml.h"
#include "machine/engine/LoaderAddress.h"
#include "platform/http/Loading.h"
#include "platform/runtime/Logging.h"

namespace spincup {
namespace {

bool parse(const LoadedData& file, pugi::xml_document& document)
{
    return file.ok() &&
           document.load_buffer(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size()));
}

} // namespace

void StandAloneLoader::start(const QString& testXmlFile, Loaded onTestLoaded, Milliseconds delay)
{
    if (!isStandAlone())
        return;
    testXmlFile_ = testXmlFile;
    onTestLoaded_ = std::move(onTestLoaded);
    // A new owner replaces that of an earlier start(), so the callbacks of two chains do not run
    // side by side.
    load_ = std::make_unique<QObject>();
    scheduler().after(delay, load_.get(), [this] { loadConfigFolder(); });
}

void StandAloneLoader::loadConfigFolder()
{
    loadData(loaderFolder() + "configpath.xml", load_.get(), [this](const LoadedData& file) {
        pugi::xml_document document;
        if (!parse(file, document))
            Logging::error(
                "SlotRootBase.noConfigFolder(): Error loading config.xml containing config dir. Using default dir.");
        // This runs after a failed load too: pugixml answers child() on a null node with another
        // null node, so the test file is still tried.
        loadTestFile(xml::text(document.document_element().child("folder"), "dir"));
    });
}

void StandAloneLoader::loadTestFile(const QString& configFolder)
{
    loadData(loaderFolder() + configFolder + testXmlFile_, load_.get(), [this](const LoadedData& file) {
        pugi::xml_document document;
        if (parse(file, document))
            onTestLoaded_(document.document_element());
        else
            Logging::error("Error loading: ", testXmlFile_);
    });
}

} // namespace spincup
