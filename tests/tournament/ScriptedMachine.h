/*
 * Stands in for the slot machine that the tournament server object talks to, so that tests can
 * play without a screen. A press takes the bet from the credits and calls the host, which later
 * hands back a result; the result stays on show until the test finishes the spin, and then returns
 * to the host. Credits shown between press and result are the machine's own reckoning, and the
 * result's balance replaces them.
 */
#pragma once

#include "tournament/play/SpincupServer.h"

#include <map>

namespace spincup {

/// A machine without reels. It keeps credits, free spins and properties as a real one does, and notes what
/// its host tells it. It presents a result until `finishSpin`, but in nuclear mode it reports back at once.
class ScriptedMachine final : public IServerSlot, public IServerSlotBonus {
public:
    /// Loads itself into the active instance, as the play screen would.
    explicit ScriptedMachine(SpincupServer& host)
        : credits(host.activeTourney()->playerStatus()->balance()), host_(host)
    {
        // The host is given this object's address, so the machine must stay where it was built
        // until it is destroyed.
        host.setSlotGUI(this);
        host.setSlotBonusGUI(this);
    }

    ~ScriptedMachine() override
    {
        // The host must not keep pointers to a machine that is gone. When an optional is emplaced
        // anew, the old machine is destroyed first, so this does not undo the new one's
        // registration.
        host_.setSlotGUI(nullptr);
        host_.setSlotBonusGUI(nullptr);
    }

    void pressSpin(const std::vector<int>& hold = {})
    {
        // The free spin is not used up here but in spinResult, so a spin that gets no result
        // leaves the count as it was.
        const bool isFree = freeSpins > 0;
        if (!isFree)
            credits.subtract(bet.total());
        host_.spin(bet, hold, isFree);
    }

    void pressNudge(int reel)
    {
        properties[SlotProperty::NUDGE_MODE] = "false";
        host_.nudge(bet, reel);
    }

    // The result is cleared as it is handed over, so a second call without a new result passes
    // null to the host.
    void finishSpin() { host_.spinDone(std::exchange(onShow_, nullptr)); }
    bool has(const QString& property) const { return getProperty(property) == "true"; }

    void spinResult(SpinResultPtr result) override
    {
        results.push_back(onShow_ = result);
        // The server's balance overrides the subtraction made in pressSpin, so a wrong guess does
        // not last beyond the next result.
        credits = *result->balance;
        bonusBarCount = result->bonusBarCount;
        // With 1 free spin left and 3 won, this gives 0 + 3 = 3. The floor of zero keeps a paid
        // spin from making the count negative.
        freeSpins = std::max(freeSpins - 1, 0) + result->freeSpins;
        // The host gets its report before this call returns, so the result has to be on show by
        // now.
        if (has(SlotProperty::NUCLEAR_MODE))
            finishSpin();
    }

    OptionalText getProperty(const QString& name) const override
    {
        std::map<QString, QString> all = properties;
        // Insert leaves existing keys alone, so a value stored through setProperty under one of
        // these names hides the live figure.
        all.insert({{SlotProperty::CREDITS, credits.toString()},
                    {SlotProperty::FREE_SPINS, toText(freeSpins)},
                    {SlotProperty::COIN_SIZE, bet.coinSize.toString()},
                    {SlotProperty::COINS, toText(bet.coins)},
                    {SlotProperty::PAYLINES, bet.payLines.join(',')}});
        return all.contains(name) ? OptionalText(all.at(name)) : std::nullopt;
    }

    bool setProperty(const QString& name, const QString& value) override
    {
        properties[name] = value;
        return true;
    }

    void spinError(const QString& message) override { spinErrors.append(message); }
    void moneyToSlotResult(AmountVO amount) override { credits.add(amount); }
    AmountVO getCredits() const override { return credits; }
    void autoSpinResult(int numberOfSpins) override { autoSpins = numberOfSpins; }
    void clickResult(const SlotBonusClickResultVO& result) override { picks.push_back(result); }
    void clickError(const QString& message) override { clickErrors.append(message); }

    void setSlotServer(ISlotServer*) override {}
    void init(const MachineConfig&, Currency, SlotOptions) override {}
    void destroy() override {}
    void setProgressive(AmountVO) override {}
    void setBonusServer(IBonusServer*) override {}
    void nuclearResult(AmountVO) override { ++settledGames; }
    void initBonusGame(const std::optional<SlotBonusClickResultVO>&) override { ++resumedGames; }
    void playAndInit() override {}
    void resumeAfterBonusGame() override {}
    void setBonusBarCount(int count) override { bonusBarCount = count; }

    // A spin costs 25 × 2 coins × 3 lines = 150.
    SlotBet bet{AmountVO(25), 2, {"1", "3", "12"}};
    AmountVO credits;
    int freeSpins = 0;
    int bonusBarCount = 0;
    int autoSpins = 0;
    int settledGames = 0;
    int resumedGames = 0;
    std::map<QString, QString> properties;
    std::vector<SpinResultPtr> results;
    std::vector<SlotBonusClickResultVO> picks;
    QStringList spinErrors;
    QStringList clickErrors;

private:
    SpincupServer& host_;
    SpinResultPtr onShow_;
};

} // namespace spincup
