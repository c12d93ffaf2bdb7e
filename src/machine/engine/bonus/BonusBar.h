#pragma once

#include "platform/clips/Clip.h"

namespace spincup {

/// Shows how many bonus symbols have been collected, on its frames "bonus0", "bonus1" and so on.
class BonusBar : public Clip {
public:
    explicit BonusBar(ClipArt art);

    /// A count that has no frame shows as the next lower one that has.
    void displaySymbols(int count);
};

} // namespace spincup
