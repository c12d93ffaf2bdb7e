#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace spincup {

/// When each of the player's statuses was asked for, played and changed, on one count: it says which
/// figures are newer. Requests overlap and the server answers them in its own order, so an answer whose
/// request went out before another answer changed the same status may hold figures older than those on show.
class StatusMoments {
public:
    /// What a request keeps until its answer comes: the moment at which it went out.
    using Ticket = std::uint64_t;

    /// A spin, nudge or batch goes out in that instance, if the player has a status there; the machine waits
    /// for its answer if `isMachines`.
    Ticket playAsked(std::optional<double> tourneyID, bool isMachines);
    /// Any other request whose answer changes a status: a pick, a registration, a purchase. Also what a
    /// Nuclear replay keeps of the moment at which it last showed a result.
    Ticket now() const { return moments_; }
    /// The player's statuses are asked for.
    Ticket listAsked() { return ++moments_; }
    /// An answer other than a list has changed the player's status in that instance.
    void statusChanged(double tourneyID) { changedAt_[tourneyID] = answeredAt_[tourneyID] = ++moments_; }
    /// A purchase has changed only that power-up of the player's status in that instance.
    void powerUpBought(double tourneyID, int powerUpID) { boughtAt_[{tourneyID, powerUpID}] = ++moments_; }
    /// A list of the statuses has changed the figures on show in that instance, or shown a status there where
    /// none was. It is as old as its request, so it holds nothing newer than a list asked for after it.
    void statusListed(double tourneyID) { changedAt_[tourneyID] = ++moments_; }

    /// Whether the answer to a request of that instance sent at `ticket` may be older than what is on show:
    /// another answer or a list has changed the status since, or a purchase one of the `powerUps` that this
    /// answer sets, and the server may have carried this request out first. Only the server can say which
    /// came last. Never, where the player has no status.
    bool mayBeOlderThanShown(std::optional<double> tourneyID, Ticket ticket,
                             std::span<const int> powerUps = {}) const;
    /// Whether the answer to a play of that instance sent at `ticket` is not to be shown: another play has
    /// been asked for since, the answer may be older than what is on show, and the machine does not wait for
    /// it (`machineWaits` says whether it waits for the answer to its last play).
    bool isOvertaken(std::optional<double> tourneyID, Ticket ticket, bool machineWaits) const;
    /// Whether that is the ticket of the machine's last spin or nudge.
    bool isMachinesLastPlay(Ticket ticket) const { return ticket == machinesPlay_; }
    /// A machine has been loaded or taken away.
    void machineChanged() { machineChangedAt_ = ++moments_; }
    /// Whether a play sent at `ticket` was asked for by the machine that is loaded, or by none since.
    bool isOfLoadedMachine(Ticket ticket) const { return ticket > machineChangedAt_; }

    /// Whether a list of the statuses asked for at `ticket` is older as a whole than the one on show.
    bool isListOvertaken(Ticket ticket) const { return ticket < listShownAt_; }
    /// That list is now on show.
    void listShown(Ticket ticket) { listShownAt_ = ticket; }
    /// Whether what that status shows is newer than a list asked for at `ticket`: an answer other than a
    /// list has changed it since. Power-ups that a purchase alone has changed are not counted: the list
    /// still brings the other figures.
    bool isNewerThanList(double tourneyID, Ticket ticket) const
    {
        return isAfter(answeredAt_, tourneyID, ticket);
    }
    /// Whether a purchase has changed a power-up of that status since a list asked for at `ticket`: the list
    /// keeps the power-ups as bought, though the server may have used one since.
    bool hasPowerUpsNewerThanList(double tourneyID, Ticket ticket) const;
    /// The instances for which `isNewerThanList`.
    std::vector<double> changedSince(Ticket ticket) const;
    /// The instances whose power-ups alone a purchase has changed since `ticket`.
    std::vector<double> powerUpsChangedSince(Ticket ticket) const;

    /// Forgets the instances for which no status is held any more: nothing of theirs can be on show.
    void keepOnly(const std::function<bool(double tourneyID)>& isHeld);

private:
    static bool isAfter(const std::map<double, Ticket>& moments, double tourneyID, Ticket ticket);
    static std::vector<double> after(const std::map<double, Ticket>& moments, Ticket ticket);

    Ticket moments_ = 0;
    /// By any answer or list but a purchase.
    std::map<double, Ticket> changedAt_;
    /// By an answer other than a purchase or a list.
    std::map<double, Ticket> answeredAt_;
    /// By instance and power-up.
    std::map<std::pair<double, int>, Ticket> boughtAt_;
    std::map<double, Ticket> playAskedAt_;
    Ticket machinesPlay_ = 0;
    Ticket machineChangedAt_ = 0;
    /// When the list on show was asked for.
    Ticket listShownAt_ = 0;
};

} // namespace spincup
