#include "tournament/lobby/StatusMoments.h"

namespace spincup {

StatusMoments::Ticket StatusMoments::playAsked(std::optional<double> tourneyID, bool isMachines)
{
    const Ticket ticket = tourneyID ? playAskedAt_[*tourneyID] = ++moments_ : moments_;
    if (isMachines)
        machinesPlay_ = ticket;
    return ticket;
}

bool StatusMoments::mayBeOlderThanShown(std::optional<double> tourneyID, Ticket ticket) const
{
    return tourneyID && isAfter(changedAt_, *tourneyID, ticket);
}

bool StatusMoments::isOvertaken(std::optional<double> tourneyID, Ticket ticket, bool machineWaits) const
{
    const bool isAwaited = machineWaits && isMachinesLastPlay(ticket);
    return tourneyID && !isAwaited && isAfter(playAskedAt_, *tourneyID, ticket) &&
           mayBeOlderThanShown(tourneyID, ticket);
}

std::vector<double> StatusMoments::changedSince(Ticket ticket) const
{
    return after(changedAt_, ticket);
}

std::vector<double> StatusMoments::powerUpsChangedSince(Ticket ticket) const
{
    std::vector<double> changed = after(powerUpsChangedAt_, ticket);
    std::erase_if(changed, [&](double tourneyID) { return mayBeOlderThanShown(tourneyID, ticket); });
    return changed;
}

void StatusMoments::keepOnly(const std::function<bool(double tourneyID)>& isHeld)
{
    for (auto* moments : {&changedAt_, &powerUpsChangedAt_, &playAskedAt_})
        std::erase_if(*moments, [&](const auto& entry) { return !isHeld(entry.first); });
}

bool StatusMoments::isAfter(const std::map<double, Ticket>& moments, double tourneyID, Ticket ticket)
{
    const auto found = moments.find(tourneyID);
    return found != moments.end() && found->second > ticket;
}

std::vector<double> StatusMoments::after(const std::map<double, Ticket>& moments, Ticket ticket)
{
    std::vector<double> tourneyIDs;
    for (const auto& [tourneyID, moment] : moments) {
        if (moment > ticket)
            tourneyIDs.push_back(tourneyID);
    }
    return tourneyIDs;
}

} // namespace spincup
