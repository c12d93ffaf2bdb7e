#pragma once

#include "practice/Basics.h"
#include "practice/catalogue/Title.h"
#include "tournament/records/SpincupDefinition.h"

namespace spincup::practice {

/// One kind of tournament, which runs again as soon as it has ended.
struct Tourney {
    std::shared_ptr<SpincupDefinition> definition;
    const Title* title = nullptr;
    Recurrence recurrence;
    /// The most rivals that one run draws.
    int rivals = 0;

    const SlotMachine& machine() const { return *title->machine; }
};

/// One run of a tournament.
struct Instance {
    const Tourney* tourney = nullptr;
    Time start;

    qint64 id() const { return toMsecs(start) + definition().id; }
    double wireId() const { return static_cast<double>(id()); }
    Time end() const { return start + tourney->recurrence.period; }
    const SpincupDefinition& definition() const { return *tourney->definition; }
};

/// The titles and the tournaments that are played on them. It never changes while the server runs.
class Catalogue {
public:
    /// Offers the tournaments of the titles whose movies are installed, or of all.
    Catalogue(const QDir& applicationFolder, bool offersEveryTitle);
    Q_DISABLE_COPY_MOVE(Catalogue)

    const std::vector<Title>& titles() const { return titles_; }
    const std::vector<Tourney>& tourneys() const { return tourneys_; }
    bool isOffered(const Tourney& tourney) const { return offersEveryTitle_ || tourney.title->hasMovie; }

    /// The definitions on offer for those machines.
    DefinitionList definitions(std::span<const int> slotDefIds) const;
    /// Their instances at that time.
    std::vector<Instance> running(Time time, std::span<const int> slotDefIds) const;
    /// None unless some tournament, on offer or not, has a run with that id.
    std::optional<Instance> instance(qint64 tourneyId) const;

private:
    std::vector<const Tourney*> offered(std::span<const int> slotDefIds) const;

    std::vector<Title> titles_;
    std::vector<Tourney> tourneys_;
    bool offersEveryTitle_;
};

} // namespace spincup::practice
