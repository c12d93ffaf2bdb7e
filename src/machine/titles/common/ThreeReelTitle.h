#pragma once

#include "machine/contract/SlotResults.h"
#include "machine/titles/Titles.h"

#include <map>

namespace spincup::titles {

struct CannedWin {
    QString name;
    /// What it pays for each coin.
    int factor = 0;
    int payline = 1;
};

/// One answer of a three-reel demo.
struct CannedResult {
    /// The three rows from the top, each as three symbol ids with blanks between them.
    QStringList rows;
    std::vector<CannedWin> wins;
    int freeSpins = 0;
};

/// All that tells one three-reel title from another.
struct ThreeReelTitle {
    QString name;
    bool multiLine = false;
    /// Holds every symbol. Their pictures are "<name>_<id>" and, for the pay table, "PT_<name>_<id>".
    QStringList strip;
    /// What the pay table calls "wc".
    QString wildKey = "wc";
    /// The sounds that differ from the usual ones, by id: a class of the title's package, a full class
    /// name, or the empty text for silence.
    std::map<QString, QString> sounds;
    /// How often the looping sounds repeat.
    int loops = 99999;
    std::vector<CannedResult> demoCycle;
};

Title makeTitle(const ThreeReelTitle& data);

} // namespace spincup::titles
