/*
 * Reads and writes whole files, turning a failure to open, write or commit into an ArtError that
 * names the path.
 */
#include "packer/Folders.h"

#include <QSaveFile>

namespace spincup::packer {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtError("cannot read " + path);
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // A short write throws before commit(), so the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ArtError("cannot write " + path);
}

} // namespace spincup::packer
