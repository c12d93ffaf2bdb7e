#pragma once

#include "core/values/Currency.h"
#include "machine/contract/SlotConfigWins.h"

#include <chrono>
#include <map>

namespace spincup {

/// The bets on offer in one currency.
struct CoinSet {
    QString currency;
    /// The fewest and the most coins on a line.
    int min = 0;
    int max = 0;
    std::vector<AmountVO> values;
};

/// The course of one payline.
struct PaylineConfig {
    QString viewId;
    /// The row that the line crosses on each reel. Reels and rows both count from 1.
    std::map<int, int> rowOfReel;

    /// 0 for a reel that the line does not cross.
    int row(int reelId) const;
};

/// How one sound file is played. Times are milliseconds.
struct SoundSettings {
    QString filename;
    double volume = 1;
    double startTime = 0;
    /// Repeats; 0 plays once.
    int loops = 0;
    double fadeIn = 0;
    double fadeOut = 0;
};

/// A sound of the machine, with its further ids and its variants.
struct SoundConfig {
    QString id;
    SoundSettings settings;
    /// "true" for a random variant each time, "shuffle" for random rounds, anything else for turns.
    QString randomSubSound;
    QStringList refs;
    std::vector<SoundSettings> subSounds;
};

/// The pauses of the bonus game that the configuration overrides.
struct BonusTimings {
    std::optional<std::chrono::milliseconds> intro;
    std::optional<std::chrono::milliseconds> outro;
    std::optional<std::chrono::milliseconds> nuclear;
    std::optional<std::chrono::milliseconds> endgame;
};

/// A machine's configuration document, read. It is a plain value and may be used on any thread.
struct MachineConfig {
    /// The number of equal bands in the height of the payline area.
    int visible = 0;
    SlotConfigReelsVO reels;
    std::vector<CoinSet> coinSets;
    std::vector<PaylineConfig> paylines;
    SlotConfigWinsVO wins;
    QString soundDir;
    std::vector<SoundConfig> sounds;
    BonusTimings bonusGame;

    static MachineConfig newFromXML(pugi::xml_node root);
    /// None when `document` is no XML.
    static std::optional<MachineConfig> parse(const QString& document);

    bool hasFiveReels() const { return reels.getNumberOfReels() == 5; }
    /// The last set for `currency`; one without coins keeps the values of the set before it.
    std::optional<CoinSet> coinsFor(Currency currency) const;
};

} // namespace spincup
