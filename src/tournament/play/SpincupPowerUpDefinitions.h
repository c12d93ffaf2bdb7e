#pragma once

#include "platform/runtime/ObservableList.h"
#include "tournament/records/SpincupPowerUpRpcVO.h"

namespace spincup {

class SpincupServer;
class SpincupVO;

/// The catalogue of the eight power-ups: their texts and pictures, their states in the active instance, and
/// the rule for buying one. Changes of state are silent: whoever makes them refreshes the `list` afterwards.
class SpincupPowerUpDefinitions : public PowerUpIds {
public:
    using Entries = ObservableList<std::shared_ptr<SpincupPowerUpRpcVO>>;

    static constexpr auto tooltipLabel = "ui/powerups/tooltipLabel.png";

    explicit SpincupPowerUpDefinitions(SpincupServer& server);

    /// Empty for an unknown id.
    static QString getName(int id);
    static QString getDescription(int id);
    /// Pictures, by their names in the art folder; none for an unknown id or state.
    OptionalText getImageClass(int id, int status) const;
    OptionalText getPopupImage(int id) const { return getImageClass(id, AVALIABLE); }
    static OptionalText getTooltipImageClass(int id);

    /// In the order of the ids. The entries are never replaced.
    Entries& list() { return list_; }
    /// Null for an unknown id.
    std::shared_ptr<SpincupPowerUpRpcVO> getPower(int id) const;
    bool isActive(int id) const;

    /// Whether the machine, the other power-ups and the time left let it be bought now.
    bool isPowerAllowed(int id) const;

    bool powerUpPurchaseInProgress() const { return purchaseInProgress_; }
    /// Every call switches the machine's buttons to the opposite.
    void setPowerUpPurchaseInProgress(bool inProgress);

    /// Starts over with what `tourney` offers and what the player owns in it.
    void rebuildStatus(const SpincupVO& tourney);
    /// Marks what has uses left as active, except a Nuclear or a nudge. Only its purchase sets one of those
    /// going on a machine, so an unused one stays on offer; the server then gives it without charge.
    void setPlayerStatus(const PowerUpList& bought);
    /// Active, if `powerUp` has uses.
    void setPowerBought(const SpincupPowerUpRpcVO& powerUp);
    void setPowerStatusActive(int id);
    /// Only an active entry changes.
    void setPowerStatusAvailable(int id);
    /// `setPowerStatusAvailable` for each power-up of which `bought` has no use left.
    void setPowerStatusAvailableUnlessOwned(const PowerUpList& bought);

    /// Whether the effect is lost unless a machine is there when it is bought.
    static constexpr bool needsMachine(int id) { return id == NUCLEAR || isNudgePower(id); }

    QString getStatusListString() const;

private:
    void clearStatus();
    void setTourneyStatus(const PowerUpList& offers);
    void setPowerAvailable(const SpincupPowerUpRpcVO& offer);
    bool isNuclearAllowed() const;

    SpincupServer& server_;
    Entries list_;
    bool purchaseInProgress_ = false;
};

} // namespace spincup
