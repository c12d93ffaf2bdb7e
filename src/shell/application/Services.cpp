#include "shell/application/Services.h"

#include "platform/runtime/ProcessScope.h"
#include "popups/frame/InstallPopups.h"
#include "popups/tournament/InstallTourneyPopups.h"
#include "shell/login/PracticeSocialLogin.h"
#include "shell/login/SpincupKVNExtension.h"

namespace spincup {

void installServices()
{
    ProcessScope::instance<SocialLogin, PracticeSocialLogin>();
    SpincupKVNExtension::registerClass();
    installPopups();
    installTourneyPopups();
}

} // namespace spincup
