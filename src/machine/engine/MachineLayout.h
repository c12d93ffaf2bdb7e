#pragma once

#include "machine/engine/reels/ReelStrips.h"
#include "machine/engine/spin/CountUp.h"

namespace spincup {

/// What differs between the three cabinets. Paths lead from the clip "slotmachineHolder" to a child.
struct MachineLayout {
    /// The text fields; empty for a value that the cabinet does not show.
    struct Fields {
        QString credits;
        QString coinSize;
        QString coins;
        QString lines;
        QString totalBet;
        QString winCredits;
        QString winAmount;
    };

    ReelSettings reels;
    /// In the reel panel.
    QRect paylineArea;
    /// The panel with the animations of free spins and batch play.
    QString effectsPanel;
    Fields fields;
    /// By id.
    std::map<QString, QString> buttons;
    QStringList holdButtons;
    QStringList nudgeButtons;

    CountUpTimings countUp;
    /// How long bonus symbols are shown off before the wins; 0 on a machine without a bonus game.
    Milliseconds bonusSymbolPause{0};
    /// Max takes the most coins as well as all lines. A cabinet with lines buttons has no bet button.
    bool maxTakesCoins = true;
    /// The total bet that is shown leaves the coins out.
    bool totalBetPerCoin = false;
    /// Wins are shown with paylines and a status line.
    bool showPaylines = false;
    /// They go on being shown after the count-up, until the next spin.
    bool keepsWinLoop = false;
    /// Without a win field, a count-up is only worth its time for a host that shows it.
    bool countsUpForHostOnly = false;
    /// The open pay table covers the reels, so it locks spinning and hides the holds.
    bool payTableBlocksPlay = false;

    static MachineLayout singleLine();
    static MachineLayout multiLine();
    static MachineLayout fiveReels();
};

} // namespace spincup
