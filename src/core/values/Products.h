#pragma once

#include "core/values/AmountVO.h"
#include "core/values/Currency.h"

namespace spincup {

/// A product of the game server's catalogue, with the larger offer that goes with it.
struct PaymentProductVO {
    int id = 0;
    int idUpsale = 0;
    std::optional<AmountVO> priceAmount;
    std::optional<AmountVO> priceUpsaleAmount;
    std::optional<Currency> priceCurrency;
    std::optional<AmountVO> virtualAmount;
    std::optional<AmountVO> virtualUpsaleAmount;
    std::optional<Currency> virtualCurrency;
    OptionalText titel;

    QString toString() const;

    SPINCUP_RECORD(PaymentProductVO, id, idUpsale, priceAmount, priceUpsaleAmount, priceCurrency,
                   virtualAmount, virtualUpsaleAmount, virtualCurrency, titel)
};

/// A product of the store's catalogue: prices as the store words them, game money as cents in digits.
struct MobilePaymentProductVO {
    QString id;
    QString idUpsale;
    QString priceAmount;
    QString priceUpsaleAmount;
    QString priceCurrency;
    QString virtualAmount;
    QString virtualUpsaleAmount;
    QString virtualCurrency;
    QString titel;

    QString toString() const;
};

/// A special offer of game money for the social network's credits. Its currencies are `Currency` codes.
struct FbCreditGameCurrencyProductVO {
    int fbCreditProductId = 0;
    int fbCreditProductId_upsale = 0;
    int gameCurrencyProductId = 0;
    int gameCurrencyProductId_upsale = 0;
    int type = 0;
    double price_amount = NOT_A_NUMBER;
    double price_upsale_amount = NOT_A_NUMBER;
    int price_currency = 0;
    double virtual_amount = NOT_A_NUMBER;
    double virtual_upsale_amount = NOT_A_NUMBER;
    int virtual_currency = 0;
    OptionalText titel;
    OptionalText description;
    OptionalText image_url;
    OptionalText product_url;
    QDateTime modified;
    QDateTime created;

    /// `image_url` beside the application's main file; none when it would lead away from there.
    OptionalText imageAddress() const;

    SPINCUP_RECORD(FbCreditGameCurrencyProductVO, fbCreditProductId, fbCreditProductId_upsale,
                   gameCurrencyProductId, gameCurrencyProductId_upsale, type, price_amount,
                   price_upsale_amount, price_currency, virtual_amount, virtual_upsale_amount,
                   virtual_currency, titel, description, image_url, product_url, modified, created)
};

} // namespace spincup
