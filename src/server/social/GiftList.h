#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

#include <QSet>

namespace spincup {

/// The players who have received a gift, and what one gift is worth.
class GiftList : public QObject {
    Q_OBJECT
    SPINCUP_OBSERVABLE(std::optional<AmountVO>, giftAmount, setGiftAmount, {})
    SPINCUP_OBSERVABLE(std::optional<Currency>, giftCurrency, setGiftCurrency, {})
    /// True once a batch of ids has been added, even an empty one.
    SPINCUP_OBSERVABLE(bool, ready, setReady, false)

public:
    void addGifts(const QStringList& ids);

private:
    void addGift(const QString& id);

    QSet<QString> playerGifts_;
};

} // namespace spincup
