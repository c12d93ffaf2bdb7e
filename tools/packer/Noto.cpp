#include "packer/Noto.h"

#include "packer/Folders.h"

#include <QJsonDocument>

namespace spincup::packer {

Noto::Noto(const QDir& art) : file_(art.filePath("node_modules/@iconify-json/noto/icons.json"))
{
    if (file_.open(QIODevice::ReadOnly))
        json_ = QByteArrayView(file_.map(0, file_.size()), file_.size());
}

QByteArray Noto::body(const QString& name)
{
    // The collection has 25 MB, so only the one entry is cut out and parsed. No body holds a brace.
    const qsizetype entry = json_.indexOf(('"' + name + "\": {").toUtf8());
    const qsizetype start = entry < 0 ? -1 : json_.indexOf('{', entry);
    const QByteArrayView object = start < 0 ? "" : json_.sliced(start, json_.indexOf('}', start) + 1 - start);
    const QString body = QJsonDocument::fromJson(object.toByteArray())["body"].toString();
    if (body.isEmpty())
        throw ArtError("Noto has no illustration '" + name + "'");
    return body.toUtf8();
}

} // namespace spincup::packer
