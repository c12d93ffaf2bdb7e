#pragma once

#include "machine/contract/SlotConfigReels.h"
#include "machine/contract/SlotResults.h"

namespace spincup {

/// The symbol that a win asks of one reel.
struct SlotConfigWinReelVO {
    /// The reel's number, from 1.
    int id = 0;
    /// Empty for any symbol.
    QString symbolId;

    static SlotConfigWinReelVO newFromXML(pugi::xml_node reel);
    pugi::xml_node getXML(pugi::xml_node parent) const;
};

/// What a win pays on top when a certain number of coins is bet.
struct SlotConfigWinBonus {
    int coins = 0;
    int payout = 0;
};

/// One entry of the win table.
struct SlotConfigWinVO {
    /// Also names the win's sound, and its field in a five-reel pay table.
    QString id;
    /// What results call the win.
    QString name;
    bool notification = false;
    bool wildcardsAllowed = true;
    bool isScatter = false;
    /// The payout for one coin.
    int payoutFactor = 0;
    int freeSpins = 0;
    QString bonusGameId;
    std::vector<SlotConfigWinReelVO> reels;
    int sortId = 0;
    bool marked = false;
    bool bigWin = false;
    /// The factor that the pay tables show.
    double shownPayout = 0;
    std::vector<SlotConfigWinBonus> bonuses;

    static SlotConfigWinVO newFromXML(pugi::xml_node win);
    pugi::xml_node getXML(pugi::xml_node parent) const;

    const SlotConfigWinReelVO* getWinReelFromId(int reelId) const;
    /// How many reels have to show a certain symbol.
    int numberOfWinningReels() const;

    /// `combination` has one symbol id for each reel.
    bool isCombinationAWin(const QStringList& combination, const SlotConfigReelsVO& strips) const;
    /// Columns of `symbolCount` drawn symbols with this win in `row`. What a strip lacks is the empty text.
    ReelColumns createWinSpin(const SlotConfigReelsVO& strips, int symbolCount, int row,
                              const RandomSource& random) const;

private:
    QString requiredSymbol(int reelId) const;
    bool accepts(const QString& symbol, int reelId, const SlotConfigReelsVO& strips) const;
    QString takeWinSymbol(SlotConfigReelVO& strip, const RandomSource& random) const;
};

/// The win table, in the order of the configuration.
struct SlotConfigWinsVO {
    std::vector<SlotConfigWinVO> table;

    static SlotConfigWinsVO newFromXML(pugi::xml_node root);
    pugi::xml_node getXML(pugi::xml_node parent) const;

    const SlotConfigWinVO* getWinFromName(const QString& name) const;
    const SlotConfigWinVO* getWinFromId(const QString& id) const;

    /// Whether any win accepts the symbols of `row`, counted from 0.
    bool isSpinAWin(const ReelColumns& spin, const SlotConfigReelsVO& strips, int row) const;
    /// None for an id that the table lacks; no columns otherwise.
    std::optional<ReelColumns> createSpinFromWin(const QString& winId) const;
};

} // namespace spincup
