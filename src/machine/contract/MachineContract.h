#pragma once

#include "core/values/Currency.h"
#include "machine/contract/SlotResults.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace spincup {

class SpinFailureCode;
struct MachineConfig;

/// What is staked on a spin.
struct SlotBet {
    AmountVO coinSize;
    /// Coins on each line.
    int coins = 0;
    /// The view ids of the active paylines.
    QStringList payLines;

    AmountVO total() const { return AmountVO(coinSize.cents * coins * static_cast<double>(payLines.size())); }
    bool operator==(const SlotBet&) const = default;
};

/// What a machine calls on its host. The host may destroy the machine from inside any of these.
class ISlotServer {
public:
    virtual ~ISlotServer() = default;

    /// To be answered exactly once, with `spinResult` or `spinError`. `hold` lists the held reels, from 0.
    virtual void spin(const SlotBet& bet, const std::vector<int>& hold, bool useFreeSpin) = 0;
    /// To be answered like a spin. `nudgeReel` counts from 0.
    virtual void nudge(const SlotBet& bet, int nudgeReel) = 0;

    /// The presentation of a result is over: the very record that `spinResult` was given, once.
    /// Null after a spin or nudge that failed.
    virtual void spinDone(SpinResultPtr slotSpinResult) = 0;
    /// In place of `spin`, when the machine itself refuses.
    virtual void spinFailure(SpinFailureCode reasonCode) = 0;
    /// How much of the current win has been counted so far: a running total.
    virtual void countUpProgress(AmountVO amount) = 0;

    virtual void leaveSlot() = 0;
    /// The rebuy button was pressed.
    virtual void moneyToSlot() = 0;
    /// The automatic-spin button was switched on.
    virtual void autoSpin() = 0;
};

/// How a host wants its machine to behave.
struct SlotOptions {
    /// The machine holds a win back from its credits until it is counted, and adds bonus totals itself.
    bool winsToCredit = true;
    bool enableAutospin = true;
    bool enableRebuy = true;
    int freeSpins = 0;
};

/// What a host calls on a machine. The root of a machine movie implements it; ask with `dynamic_cast`.
class IServerSlot {
public:
    virtual ~IServerSlot() = default;

    /// Comes before `init`. The host outlives the machine, or calls `destroy` first.
    virtual void setSlotServer(ISlotServer* slotServer) = 0;
    /// Configures and shows the machine, with no credits.
    virtual void init(const MachineConfig& definition, Currency currency, SlotOptions options = {}) = 0;
    /// Releases the machine before its movie is unloaded. A win that is still being counted ends first.
    virtual void destroy() = 0;

    /// The answer to a spin or a nudge, or one result of batch play.
    virtual void spinResult(SpinResultPtr result) = 0;
    virtual void spinError(const QString& message) = 0;
    /// Adds `amount`, which may be negative, to the credits.
    virtual void moneyToSlotResult(AmountVO amount) = 0;
    virtual void autoSpinResult(int numberOfSpins) = 0;
    virtual void setProgressive(AmountVO newAmount) = 0;
    virtual AmountVO getCredits() const = 0;

    /// The property channel; `SlotProperty` has the names. False for a name that the machine does not know.
    virtual bool setProperty(const QString& name, const QString& value) = 0;
    /// None for a name that the machine does not know.
    virtual OptionalText getProperty(const QString& name) const = 0;
};

/// The names of the property channel. Values are "true" and "false", whole numbers, and amounts in units.
namespace SlotProperty {

inline constexpr auto CREDITS = "credits";
inline constexpr auto FREE_SPINS = "freeSpins";
inline constexpr auto BUTTONS_ENABLED = "buttonsEnabled";
inline constexpr auto TURBO_SPIN = "turboSpin";
inline constexpr auto AUTO_SPINS = "autoSpins";
inline constexpr auto NUCLEAR_MODE = "nuclearMode";
inline constexpr auto HOLD_BUTTONS = "holdButtons";

// Only written.
inline constexpr auto NUDGE_MODE = "nudgeMode";
inline constexpr auto DECIMALS = "decimals";

// Only read.
inline constexpr auto COIN_SIZE = "coinSize";
inline constexpr auto COINS = "coins";
inline constexpr auto PAYLINES = "paylines";
inline constexpr auto ALLOW_NUDGE = "allowNudge";
inline constexpr auto ALLOW_NUCLEAR = "allowNuclear";

} // namespace SlotProperty

/// What a bonus game calls on its host.
class IBonusServer {
public:
    virtual ~IBonusServer() = default;

    /// To be answered with `clickResult` or `clickError`. Fields count from 0.
    virtual void clickBonusField(int fieldId) = 0;
    /// To be answered with `resumeAfterBonusGame`. Brings the last pick's answer; none after batch play.
    virtual void finishBonusGame(const std::optional<SlotBonusClickResultVO>& result) = 0;
};

/// What a host, or the machine, calls on a pick-a-field bonus game.
class IServerBonus {
public:
    virtual ~IServerBonus() = default;

    virtual void setBonusServer(IBonusServer* bonusServer) = 0;
    virtual void destroy() = 0;

    virtual void clickResult(const SlotBonusClickResultVO& result) = 0;
    /// The pick was refused; the player gets it back.
    virtual void clickError(const QString& message) = 0;
    /// In batch play: the total that the server settled without picks.
    virtual void nuclearResult(AmountVO result) = 0;

    /// Opens the play field without intro, and applies a saved state like a pick's answer.
    virtual void initBonusGame(const std::optional<SlotBonusClickResultVO>& state = std::nullopt) = 0;
    /// Resets the game, plays its intro and then opens the play field.
    virtual void playAndInit() = 0;
};

/// A machine that has a bonus game.
class IServerSlotBonus : public IServerBonus {
public:
    /// The host has taken note of the end of the bonus game.
    virtual void resumeAfterBonusGame() = 0;
    virtual void setBonusBarCount(int count) = 0;
};

} // namespace spincup
