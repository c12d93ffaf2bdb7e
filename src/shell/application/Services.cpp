/*
 * Binds the social login interface to its practice implementation, then runs the registrations of
 * the extension, the titles, the general popups and the tournament popups in turn.
 */
#include "shell/application/Services.h"

#include "machine/titles/Titles.h"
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
    titles::registerTitles();
    installPopups();
    installTourneyPopups();
}

} // namespace spincup
