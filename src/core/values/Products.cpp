/*
 * Describes catalogue products as text and works out where the picture of a special offer lies.
 */
#include "core/values/Products.h"

#include "platform/storage/Folders.h"

namespace spincup {
namespace {

// A template over the member names, so it takes both product types although one has numeric ids
// and amounts and the other has strings.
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

OptionalText FbCreditGameCurrencyProductVO::imageAddress() const
{
    const QString& application = Folders::getInstance().applicationAddress();
    const qsizetype baseLength = application.lastIndexOf("SpincupMobile.rkm");
    // The index is -1 when the file name is missing and 0 when no folder precedes it; neither
    // leaves a base. With "app:/SpincupMobile.rkm" it is 5, and the base becomes "app:/".
    if (baseLength <= 0)
        return std::nullopt;
    return resolveInside(application.left(baseLength), image_url.value_or(""));
}

} // namespace spincup
