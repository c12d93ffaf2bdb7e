#pragma once

#include "machine/contract/MachineConfig.h"
#include "platform/clips/Clip.h"
#include "platform/clips/Graphics.h"

namespace spincup {

/// One coloured line across the reels, over its shadow.
class Payline : public Shape {
public:
    /// `area` is divided into `numberOfRows` bands, and row r runs through the middle of band r.
    Payline(const PaylineConfig& definition, int numberOfRows, QSize area, QColor color);

    const PaylineConfig& definition() const { return definition_; }

private:
    PaylineConfig definition_;
};

/// All lines of a machine. They stay hidden except for a while on request.
class Paylines : public Clip {
public:
    static constexpr Milliseconds DEFAULT_DURATION = 2000ms;

    Paylines(const MachineConfig& definition, QSize area);

    /// Adds the line with that index, from 0, to those shown; all go `duration` after the last call.
    void showPayline(int index, Milliseconds duration = DEFAULT_DURATION);
    void showPaylineClear(int index, Milliseconds duration = DEFAULT_DURATION);
    void removePaylines();
    /// While set, a line appears in the first frame after it is drawn instead of holding that frame back.
    void setShownWhenMade(bool shownWhenMade);
    /// The course of the line with that number, from 1, which has to exist.
    const PaylineConfig& getDefinition(int paylineID) const;

private:
    std::vector<Payline*> paylines_;
    Timer showTimer_;
};

} // namespace spincup
