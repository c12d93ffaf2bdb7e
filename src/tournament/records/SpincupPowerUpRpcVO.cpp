/*
 * Copies a power-up without its catalogue status and formats one as text.
 */
#include "tournament/records/SpincupPowerUpRpcVO.h"

namespace spincup {

SpincupPowerUpRpcVO SpincupPowerUpRpcVO::clone() const
{
    SpincupPowerUpRpcVO copy = *this;
    // Only the copy is reset; the source keeps its status.
    copy.status = PowerUpIds::UNAVAILABLE;
    return copy;
}

QString SpincupPowerUpRpcVO::toString() const
{
    // The status is not part of this text.
    return concat("PowerUpRpcTo: powerUpID=", powerUpID, " name=", name, " image=", image,
                  " description=", description, " count=", count, " maxBuys=", maxBuys, " amount=", amount,
                  " currency=", currency);
}

} // namespace spincup
