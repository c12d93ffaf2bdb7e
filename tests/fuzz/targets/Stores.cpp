#include "core/CookieUtil.h"
#include "fuzz/targets/Mutation.h"
#include "fuzz/targets/Visit.h"
#include "platform/amf/Encoding.h"
#include "platform/device/Billing.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Zlib.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace spincup::fuzz {
namespace {

/// Reads a compressed value, whole or not, as each kind that the client stores.
bool readAsBlock(const QByteArray& block)
{
    LocalStore::named("cookie").set("key", block);
    const CookieUtil cookie("cookie");
    cookie.readNumber("key");
    return cookie.getData<DefinitionList>("key") || cookie.getData<QDateTime>("key");
}

/// What the device keeps, behind its checksums: a value of a store, or the whole of a store's file.
class Stores final : public FuzzTarget {
public:
    QByteArrayList seeds() override
    {
        const auto definition = Visit().player.definition;
        definition->slotDef.slotConfig = "<machine/>";
        const QString purchase = QJsonDocument(toJson(StorePurchase{.productId = "cash"})).toJson();
        return {amf::encode(amf::toValue(DefinitionList{definition})),
                amf::encode(QDateTime::fromMSecsSinceEpoch(1, Qt::UTC)),
                amf::encode(amf::Object{{}, {{"purchase", purchase}}})};
    }

    QByteArray mutate(const QByteArray& input, Random& random) const override
    {
        return mutateValue(input, random);
    }

private:
    bool feed(const QByteArray& input) override
    {
        const QByteArray block = zlibCompress(input);
        return readAsBlock(input) || readAsBlock(block) || readAsFile(block);
    }

    bool readAsFile(const QByteArray& content) const
    {
        QFile file(folder_.filePath("preferences.store"));
        expect(file.open(QIODevice::WriteOnly) && file.write(content) >= 0 && file.flush(),
               "the folder takes a file");
        Folders::getInstance().setDataFolder(folder_.path());
        return !purchasesFromJson(LocalStore::preferences().text("purchase").value_or("").toUtf8()).empty();
    }

    QTemporaryDir folder_;
};

} // namespace

std::unique_ptr<FuzzTarget> storeTarget()
{
    return std::make_unique<Stores>();
}

} // namespace spincup::fuzz
