#include "server/model/AbstractPM.h"

#include "platform/runtime/ClassName.h"
#include "platform/runtime/Logging.h"

namespace spincup {

void AbstractPM::handleShow()
{
    if (firstShow_) {
        handleFirstShow();
        firstShow_ = false;
    } else {
        handleSubsequentShows();
    }
}

void AbstractPM::handleHide()
{
    logMissingOverride("handleHide");
}

void AbstractPM::handleDestroy()
{
    logMissingOverride("handleDestroy");
}

void AbstractPM::handleFirstShow()
{
    logMissingOverride("handleFirstShow");
}

void AbstractPM::handleSubsequentShows()
{
    logMissingOverride("handleSubsequentShows");
}

void AbstractPM::logMissingOverride(const char* hook) const
{
    Logging::info(hook, "(): No override for ", qualifiedClassName(typeid(*this)));
}

} // namespace spincup
