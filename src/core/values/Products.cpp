#include "core/values/Products.h"

namespace spincup {
namespace {

QString describe(const char* typeName, const auto& product)
{
    return concat(typeName, ": id=", product.id, ", IdUpsale=", product.idUpsale,
                  ", Price=", product.priceAmount, ", Currency=", product.priceCurrency,
                  ", Product=", product.virtualAmount, ", ProductCurrency=", product.virtualCurrency, " (",
                  product.titel, ")");
}

} // namespace

QString PaymentProductVO::toString() const
{
    return describe("PaymentProductVO", *this);
}

QString MobilePaymentProductVO::toString() const
{
    return describe("MobilePaymentProductVO", *this);
}

} // namespace spincup
