/*
 * Holds the scheduled tournaments and finds those on offer, those running at a given time, and the
 * one that an id names. offered() does the filtering for both definitions() and running().
 */
#include "practice/catalogue/Catalogue.h"

#include "practice/catalogue/Schedule.h"

namespace spincup::practice {

Catalogue::Catalogue(const QDir& applicationFolder, bool offersEveryTitle)
    : titles_(Title::loadAll(applicationFolder)), tourneys_(makeSchedule(titles_)),
      offersEveryTitle_(offersEveryTitle)
{}

std::vector<const Tourney*> Catalogue::offered(std::span<const int> slotDefIds) const
{
    std::vector<const Tourney*> found;
    for (const Tourney& tourney : tourneys_) {
        if (isOffered(tourney) && std::ranges::count(slotDefIds, tourney.definition->slotDef.id) > 0)
            found.push_back(&tourney);
    }
    return found;
}

DefinitionList Catalogue::definitions(std::span<const int> slotDefIds) const
{
    DefinitionList list;
    for (const Tourney* tourney : offered(slotDefIds))
        list.push_back(tourney->definition);
    return list;
}

std::vector<Instance> Catalogue::running(Time time, std::span<const int> slotDefIds) const
{
    std::vector<Instance> instances;
    // With a period of one hour and no delay, 10:25 yields the instance that started at 10:00.
    for (const Tourney* tourney : offered(slotDefIds))
        instances.push_back({tourney, tourney->recurrence.startAt(time)});
    return instances;
}

std::optional<Instance> Catalogue::instance(qint64 tourneyId) const
{
    // An id is the start in milliseconds plus the definition's id, so 1700000000042 splits into
    // definition 42 and start 1700000000000. This needs definition ids below 1000 and starts on
    // whole seconds.
    const qint64 definitionId = tourneyId % 1000;
    const Time start{Duration(tourneyId - definitionId)};
    for (const Tourney& tourney : tourneys_) {
        // The start must also be one at which a period of this tournament begins; other ids find
        // nothing. Whether the tournament is on offer plays no part here.
        if (tourney.definition->id == definitionId && tourney.recurrence.startAt(start) == start)
            return Instance{&tourney, start};
    }
    return std::nullopt;
}

} // namespace spincup::practice
