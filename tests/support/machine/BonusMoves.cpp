#include "support/machine/BonusMoves.h"

namespace spincup {

BonusMoves BonusMoves::of(const QString& title)
{
    const std::map<QString, BonusMoves> unusual{};
    const auto found = unusual.find(title);
    return found == unusual.end() ? BonusMoves() : found->second;
}

} // namespace spincup
