#pragma once

#include "machine/engine/bonus/SlotRootBaseBonus.h"
#include "machine/titles/Titles.h"
#include "support/machine/ScriptedHost.h"
#include "support/stage/Stage.h"

namespace spincup {

/// A title's real movie in a window, started as the play screen starts it but under a scripted host.
/// It needs a stepped clock. Paths lead from "slotmachineHolder": "buttonpanel.btn_spin".
class HostedMachine {
public:
    static constexpr AmountVO START_CREDITS{100'000};
    static constexpr SlotOptions TOURNAMENT{
        .winsToCredit = false, .enableAutospin = false, .enableRebuy = false};

    /// Loads the movie; `start` has to follow. Without a size, the window is as large as the movie.
    explicit HostedMachine(const QString& title, QSize windowSize = {});
    ~HostedMachine();

    /// Initialises the machine from `config`, which may be changed before.
    HostedMachine& start(SlotOptions options = TOURNAMENT);

    static titles::Title titleNamed(const QString& name);
    static MachineConfig configOf(const titles::Title& title);

    SlotRootBase& slot() const { return *root_; }
    SlotRootBaseBonus& bonusSlot() const { return dynamic_cast<SlotRootBaseBonus&>(*root_); }
    BonusGame& bonusGame() const { return *find<BonusGame>("toppanel.bonusgameMC"); }

    // A player's eyes and hands.

    template <typename T = Clip>
    T* find(const QString& path) const
    {
        return root_->child<T>("slotmachineHolder." + path);
    }
    bool isShown(const QString& path) const;
    QString text(const QString& path) const;
    /// The symbol ids that the reels stand on.
    ReelColumns shownSymbols() const;
    /// With the mouse, through the window, on the middle of what is drawn.
    void click(const QString& path) { click(find<DisplayObject>(path)); }
    void click(const DisplayObject* target);
    void pressSpin() { click("buttonpanel.btn_spin"); }
    void pickField(int fieldId);

    // Results, for the current credits and coin size.

    SlotSpinResultVO loss() const;
    /// The win of the table that has that id, on the first payline; it pays `credits` if they are given.
    SlotSpinResultVO win(const QString& winId, std::optional<int> credits = {}) const;
    SlotSpinResultVO bonusTrigger() const;
    /// Hands the machine `result`, and gives the very record back.
    SpinResultPtr answer(SlotSpinResultVO result);

    // Time.

    /// Steps frame by frame until `condition` holds, and says how many frames that took.
    /// Gives up with a warning after two minutes.
    int runUntil(const std::function<bool()>& condition);
    int runUntilDone();
    /// Presses spin, answers, and runs until the host has heard of the end.
    void play(SlotSpinResultVO result);
    /// Wins the bonus game, and runs until its intro is over.
    void enterBonusGame();

    ScriptedHost host;
    MachineConfig config;
    Stage stage;

private:
    HostedMachine(const QString& title, std::shared_ptr<const Movie> movie, QSize windowSize);

    std::unique_ptr<SlotRootBase> root_;
};

} // namespace spincup
