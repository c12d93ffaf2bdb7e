/*
 * Orders events by comparing numbers from one rising counter instead of clock times. Requests
 * carry a ticket, changes are stored per instance as the moment they happened, and a change is
 * newer only if its moment is strictly greater than the ticket. The queries combine the stored
 * maps differently, depending on which kinds of change matter to the asker.
 */
#include "tournament/lobby/StatusMoments.h"

#include <algorithm>

namespace spincup {

StatusMoments::Ticket StatusMoments::playAsked(std::optional<double> tourneyID, bool isMachines)
{
    // A play in an instance takes a new moment: at count 4 its ticket is 5. Without an instance it
    // takes the present count and records nothing by instance.
    const Ticket ticket = tourneyID ? playAskedAt_[*tourneyID] = ++moments_ : moments_;
    if (isMachines)
        machinesPlay_ = ticket;
    return ticket;
}

bool StatusMoments::mayBeOlderThanShown(std::optional<double> tourneyID, Ticket ticket,
                                        std::span<const int> powerUps) const
{
    const auto isBoughtSince = [&](int powerUpID) {
        // Dereferencing the id is valid only because the return below tests it before this runs.
        const auto found = boughtAt_.find({*tourneyID, powerUpID});
        return found != boughtAt_.end() && found->second > ticket;
    };
    return tourneyID &&
           (isAfter(changedAt_, *tourneyID, ticket) || std::ranges::any_of(powerUps, isBoughtSince));
}

bool StatusMoments::isOvertaken(std::optional<double> tourneyID, Ticket ticket, bool machineWaits) const
{
    const bool isAwaited = machineWaits && isMachinesLastPlay(ticket);
    // All conditions are needed: a later play alone does not hide an answer while nothing newer
    // has changed the status.
    return tourneyID && !isAwaited && isAfter(playAskedAt_, *tourneyID, ticket) &&
           mayBeOlderThanShown(tourneyID, ticket);
}

std::vector<double> StatusMoments::changedSince(Ticket ticket) const
{
    return after(answeredAt_, ticket);
}

bool StatusMoments::hasPowerUpsNewerThanList(double tourneyID, Ticket ticket) const
{
    return std::ranges::any_of(boughtAt_, [&](const auto& bought) {
        return bought.first.first == tourneyID && bought.second > ticket;
    });
}

std::vector<double> StatusMoments::powerUpsChangedSince(Ticket ticket) const
{
    std::vector<double> changed;
    for (const auto& [bought, moment] : boughtAt_) {
        const double tourneyID = bought.first;
        // Instances that another answer has changed are left out, as changedSince reports them.
        // The count check keeps an instance with two bought power-ups from being listed twice.
        if (moment > ticket && !isNewerThanList(tourneyID, ticket) &&
            std::ranges::count(changed, tourneyID) == 0)
            changed.push_back(tourneyID);
    }
    return changed;
}

void StatusMoments::keepOnly(const std::function<bool(double tourneyID)>& isHeld)
{
    // The counter itself is not reset, so tickets still under way stay comparable.
    for (auto* moments : {&changedAt_, &answeredAt_, &playAskedAt_})
        std::erase_if(*moments, [&](const auto& entry) { return !isHeld(entry.first); });
    std::erase_if(boughtAt_, [&](const auto& entry) { return !isHeld(entry.first.first); });
}

bool StatusMoments::isAfter(const std::map<double, Ticket>& moments, double tourneyID, Ticket ticket)
{
    const auto found = moments.find(tourneyID);
    // An instance with no entry has not changed, so nothing about it is newer. For ticket 5, a
    // moment of 5 does not count but 6 does.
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
