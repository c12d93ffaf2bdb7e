/*
 * Maintains one entry per catalogue power-up and derives its status from what the tourney offers
 * and what the player has bought. rebuildStatus resets all entries and applies both sources in
 * turn; the smaller setters then adjust single entries during play. The pictures depend on the
 * status passed in and on whether a purchase is running, while isPowerAllowed combines the entries
 * with the machine's properties and the active tourney.
 */
#include "tournament/play/SpincupPowerUpDefinitions.h"

#include "tournament/play/SpincupServer.h"

namespace spincup {
namespace {

// Three minutes.
constexpr double NUCLEAR_MIN_REMAINING_MSECS = 180'000;

struct CatalogueRow {
    int id;
    const char* name;
    const char* description;
    const char* picturePrefix;
    const char* tooltipPicture;
};

// The order here becomes the order of the list. Names are more than labels: isPowerAllowed builds
// machine property names from them, so renaming a row changes which property is consulted.
constexpr CatalogueRow CATALOGUE[] = {
    {PowerUpIds::AUTOSPIN, "Auto Spin", "Spin the reels automatically.", "autospin", "tooltipAutospin"},
    {PowerUpIds::TURBO, "Turbo", "Increase the speed of the reels.", "turbo", "tooltipTurbo"},
    {PowerUpIds::NUCLEAR, "Nuclear", "Fire all spins instantly, BOOM!", "nuclear", "tooltipNuke"},
    {PowerUpIds::HOLD, "Hold", "Prevent some reels from spinning.", "hold", "tooltipHold"},
    {PowerUpIds::NUDGE, "Nudge", "Move a symbol down one position.", "nudge", "tooltipNudge"},
    {PowerUpIds::NUDGEUP, "Nudge Up", "Move a symbol up one position.", "nudgeup", "tooltipNudgeUp"},
    {PowerUpIds::MULTISMALL, "Win*3", "Get next Win multiplied by 3.", "multismall", "tooltipMultiSmall"},
    {PowerUpIds::MULTIBIG, "Win*7", "Get next Win multiplied by 7.", "multibig", "tooltipMultiBig"},
};

/// By state.
constexpr std::array PICTURE_SUFFIXES{"_NA", "_normal", "_transparent", "_CS", "_hover"};

const CatalogueRow* findRow(int id)
{
    const auto row = std::ranges::find(CATALOGUE, id, &CatalogueRow::id);
    return row == std::end(CATALOGUE) ? nullptr : row;
}

// Nudge and multiplier powers form one group, of which a single member may be active at a time.
bool isOneAtATime(int id)
{
    return PowerUpIds::isNudgePower(id) || PowerUpIds::isMultiPower(id);
}

} // namespace

SpincupPowerUpDefinitions::SpincupPowerUpDefinitions(SpincupServer& server) : server_(server)
{
    for (const CatalogueRow& row : CATALOGUE)
        list_.append(std::make_shared<SpincupPowerUpRpcVO>(row.id, row.name));
}

QString SpincupPowerUpDefinitions::getName(int id)
{
    const CatalogueRow* row = findRow(id);
    return row ? row->name : "";
}

QString SpincupPowerUpDefinitions::getDescription(int id)
{
    const CatalogueRow* row = findRow(id);
    return row ? row->description : "";
}

OptionalText SpincupPowerUpDefinitions::getImageClass(int id, int status) const
{
    const CatalogueRow* row = findRow(id);
    // The range check keeps the status a valid index into PICTURE_SUFFIXES below.
    if (!row || status < UNAVAILABLE || status > HIGHLIGHT)
        return std::nullopt;
    // While a purchase runs, entries that could be bought are drawn with the active picture
    // instead. Only the local copy changes, not the entry's status.
    if (purchaseInProgress_ && (status == AVALIABLE || status == HIGHLIGHT))
        status = ACTIVE;
    return concat("ui/powerups/", row->picturePrefix, PICTURE_SUFFIXES[static_cast<std::size_t>(status)],
                  ".png");
}

OptionalText SpincupPowerUpDefinitions::getTooltipImageClass(int id)
{
    const CatalogueRow* row = findRow(id);
    return row ? OptionalText(concat("ui/powerups/", row->tooltipPicture, ".png")) : std::nullopt;
}

// Hands out the shared entry itself, so a change made through the pointer shows in the list. Null
// for an ID outside the catalogue.
std::shared_ptr<SpincupPowerUpRpcVO> SpincupPowerUpDefinitions::getPower(int id) const
{
    const auto entry = std::ranges::find(list_, id, &SpincupPowerUpRpcVO::powerUpID);
    return entry == list_.end() ? nullptr : *entry;
}

bool SpincupPowerUpDefinitions::isActive(int id) const
{
    const auto entry = getPower(id);
    return entry && entry->status == ACTIVE;
}

// An active Nuclear blocks all other powers and a second Nuclear as well. After that the machine
// has its say, and last come the rules of the particular power.
bool SpincupPowerUpDefinitions::isPowerAllowed(int id) const
{
    const IServerSlot* machine = server_.slotGUI();
    if (!machine || !findRow(id) || isActive(NUCLEAR))
        return false;
    // Both nudge directions obey "allowNudge". Only the text "false" forbids; a machine without
    // the property allows the power.
    if (machine->getProperty("allow" + getName(id == NUDGEUP ? NUDGE : id)) == "false")
        return false;
    if (id == NUCLEAR)
        return isNuclearAllowed();
    // The power itself is among the entries checked, so an active multiplier refuses a nudge,
    // another multiplier and its own repetition.
    return !isOneAtATime(id) || std::ranges::none_of(list_, [](const auto& entry) {
        return isOneAtATime(entry->powerUpID) && entry->status == ACTIVE;
    });
}

bool SpincupPowerUpDefinitions::isNuclearAllowed() const
{
    const TourneyPtr& tourney = server_.activeTourney();
    // Exactly 180000 ms left is still enough, 179999 is not.
    return tourney && tourney->playerStatus() && tourney->playerStatus()->balance().cents != 0 &&
           tourney->getRemainingTime() >= NUCLEAR_MIN_REMAINING_MSECS;
}

void SpincupPowerUpDefinitions::setPowerUpPurchaseInProgress(bool inProgress)
{
    purchaseInProgress_ = inProgress;
    // The buttons always get the opposite of the flag, so they are disabled for the length of the
    // purchase.
    server_.setButtonsStatus(!inProgress);
}

// The order matters: offers make entries available and purchases then raise them to active.
// Reversed, an offer would turn a bought power back to available.
void SpincupPowerUpDefinitions::rebuildStatus(const SpincupVO& tourney)
{
    clearStatus();
    setTourneyStatus(tourney.definition().availablePowerUps);
    if (tourney.playerStatus())
        setPlayerStatus(tourney.playerStatus()->powerUps());
}

void SpincupPowerUpDefinitions::clearStatus()
{
    for (const auto& entry : list_)
        entry->status = UNAVAILABLE;
    // Also ends a purchase in progress, which enables the buttons again.
    setPowerUpPurchaseInProgress(false);
}

void SpincupPowerUpDefinitions::setTourneyStatus(const PowerUpList& offers)
{
    for (const SpincupPowerUpRpcVO& offer : offers)
        setPowerAvailable(offer);
}

void SpincupPowerUpDefinitions::setPowerAvailable(const SpincupPowerUpRpcVO& offer)
{
    // An offer with an ID outside the catalogue is skipped. The entry keeps its own name and takes
    // only price, count and currency.
    if (const auto entry = getPower(offer.powerUpID)) {
        entry->amount = offer.amount;
        entry->count = offer.count;
        entry->currency = offer.currency;
        entry->status = AVALIABLE;
    }
}

void SpincupPowerUpDefinitions::setPlayerStatus(const PowerUpList& bought)
{
    for (const SpincupPowerUpRpcVO& powerUp : bought) {
        // Powers that need the machine are left as they are here, even when the player owns them.
        if (!needsMachine(powerUp.powerUpID))
            setPowerBought(powerUp);
    }
}

void SpincupPowerUpDefinitions::setPowerBought(const SpincupPowerUpRpcVO& powerUp)
{
    // A count of zero does not lower the status; an entry that is active already remains so.
    if (powerUp.count > 0)
        setPowerStatusActive(powerUp.powerUpID);
}

void SpincupPowerUpDefinitions::setPowerStatusActive(int id)
{
    if (const auto entry = getPower(id))
        entry->status = ACTIVE;
}

void SpincupPowerUpDefinitions::setPowerStatusAvailable(int id)
{
    // Only an active entry goes back to available, so a power the tourney does not offer stays
    // unavailable. isActive also proves that getPower finds an entry.
    if (isActive(id))
        getPower(id)->status = AVALIABLE;
}

// Returns active powers to available once the player has none left; a listed power with a count of
// zero counts as not owned.
void SpincupPowerUpDefinitions::setPowerStatusAvailableUnlessOwned(const PowerUpList& bought)
{
    for (const auto& entry : list_) {
        const bool isOwned = std::ranges::any_of(bought, [&](const SpincupPowerUpRpcVO& each) {
            return each.powerUpID == entry->powerUpID && each.count > 0;
        });
        if (!isOwned)
            setPowerStatusAvailable(entry->powerUpID);
    }
}

QString SpincupPowerUpDefinitions::getStatusListString() const
{
    QString text = "PowerUp status:";
    for (const auto& entry : list_)
        text += concat(" ", entry->name, "=", entry->status);
    return concat(text, " purchase in progress = ", purchaseInProgress_);
}

} // namespace spincup
