/*
 * Fills the list with "ui/avatars/01.png" to "ui/avatars/20.png"; number n stands at index n - 1.
 */
#include "server/social/MobileAvatarUtil.h"

#include "platform/runtime/Logging.h"

namespace spincup {

MobileAvatarUtil::MobileAvatarUtil()
{
    Logging::debug("MobileAvatarUtil.initAvatars()");
    for (int number = 1; number <= AVATAR_COUNT; ++number)
        avatars_.append(QString::asprintf("ui/avatars/%02d.png", number));
}

} // namespace spincup
