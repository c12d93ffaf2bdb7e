/*
 * Fills a class registry with the engine's own clip classes under names qualified by their
 * package, so that a name of that form can be matched to a C++ type.
 */
#include "machine/engine/EngineClasses.h"

#include "machine/engine/bonus/BonusBar.h"
#include "machine/engine/bonus/BonusGame.h"
#include "machine/engine/bonus/OnePickButton.h"
#include "machine/engine/paytable/PayTable.h"
#include "machine/engine/reels/LogoWin.h"
#include "machine/engine/reels/ReelMc.h"

namespace spincup {

void registerEngineClasses(ClassRegistry& registry)
{
    // Joins package, dot and class name. The text after the dot repeats the C++ name by hand, so
    // renaming a class here changes the name it is registered under.
    const auto named = [](const char* name) { return concat(ENGINE_PACKAGE, ".", name); };
    registry.add<McButton>(named("McButton"));
    registry.add<OnePickButton>(named("OnePickButton"));
    registry.add<ReelMc>(named("ReelMc"));
    registry.add<LogoWin>(named("LogoWin"));
    registry.add<PayTable>(named("PayTable"));
    registry.add<PayTable5R>(named("PayTable5R"));
    registry.add<BonusBar>(named("BonusBar"));
    registry.add<BonusGame>(named("BonusGame"));
    registry.add<BonusResults>(named("BonusResults"));
}

} // namespace spincup
