/*
 * Reads the title list twice, first to declare a function for each entry and then to call it, so
 * that one entry both declares a title and gets it registered.
 */
#include "machine/titles/Titles.h"

#include "machine/engine/EngineClasses.h"
#include "platform/clips/Movie.h"

namespace spincup::titles {

#define TITLE(name) Title name();
#include "machine/titles/TitleList.inc"
#undef TITLE

std::vector<Title> allTitles()
{
    return {
#define TITLE(name) name(),
#include "machine/titles/TitleList.inc"
#undef TITLE
    };
}

void registerTitles()
{
    ClassRegistry& registry = ClassRegistry::getInstance();
    registerEngineClasses(registry);
    for (const Title& title : allTitles())
        title.registerClasses(registry);
}

} // namespace spincup::titles
