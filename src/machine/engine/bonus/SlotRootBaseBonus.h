#pragma once

#include "machine/engine/SlotRootBase.h"
#include "machine/engine/bonus/BonusBar.h"
#include "machine/engine/bonus/BonusGame.h"

namespace spincup {

/// A machine with a bonus bar and a bonus game. No spin starts from the result that wins the game until
/// its total is paid.
class SlotRootBaseBonus : public SlotRootBase, public IServerSlotBonus {
public:
    SlotRootBaseBonus(ClipArt art, MachineLayout layout);

    void init(const MachineConfig& definition, Currency currency, SlotOptions options = {}) override;
    void destroy() override;

    void setBonusServer(IBonusServer* bonusServer) override;
    void clickResult(const SlotBonusClickResultVO& result) override;
    void clickError(const QString& message) override;
    void nuclearResult(AmountVO result) override;
    void initBonusGame(const std::optional<SlotBonusClickResultVO>& state = std::nullopt) override;
    void playAndInit() override;
    void resumeAfterBonusGame() override;
    void setBonusBarCount(int count) override;

protected:
    void nuclearModeSpinResult(const SpinResultPtr& result) override;

private:
    void takeResult(const SlotSpinResultVO& result);
    void takeBarCount(const SlotSpinResultVO& result);
    void showBonusSymbols(const SlotSpinResultVO& result);
    void startGameIfDue();
    bool openGame();
    void showBarCount(int count);
    void displaySymbols(int count);
    void addBonusWinToCredits(AmountVO winnings);
    void startCountUpBonusWin(AmountVO winnings);
    void countUpBonusWin(double counted, bool isLast);
    void endCountUpBonusWin();
    void resumeAfterCountUp();

    IBonusServer* bonusServer_ = nullptr;
    QPointer<BonusGame> bonusGame_;
    QPointer<BonusBar> bonusBar_;
    int bonusBarCount_ = 0;
    /// What the bar holds once the game has left. The server empties it for the game, whatever count the
    /// result that won the game carries; but a batch goes on past that result, and the symbols that its later
    /// results land stay. A count that the host tells since, as from a list, is the server's.
    int barAfterGame_ = 0;
    /// The host has had such a game's total already, even if the batch ends before the game has left.
    bool wonInBatch_ = false;
    CountUp countUp_;
    AmountVO winningsToPayout_;
};

/// The bonus machine in the five-reel cabinet.
class SlotRootBaseBonus5Reel : public SlotRootBaseBonus {
public:
    explicit SlotRootBaseBonus5Reel(ClipArt art)
        : SlotRootBaseBonus(std::move(art), MachineLayout::fiveReels())
    {}
};

} // namespace spincup
