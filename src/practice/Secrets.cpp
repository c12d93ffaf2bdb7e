/*
 * Makes random secrets, keeps one in a file and hashes bytes with SHA-256. A secret that has just
 * been created is read back from the file, so what is returned is what is stored there.
 */
#include "practice/Secrets.h"

#include "platform/runtime/Text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <array>
#include <span>
#include <stdexcept>

namespace spincup::practice {

namespace {

/// A temporary file is its owner's alone, and renaming it neither shows half a secret nor replaces one.
void createSecretFile(const QString& path)
{
    QFileInfo(path).dir().mkpath(".");
    // The temporary file gets its name from `path` and so lies in the same folder, which keeps the
    // rename within one file system.
    QTemporaryFile file(path);
    if (file.open() && file.write(newSecret().toLatin1() + '\n') > 0 && file.flush())
        file.setAutoRemove(!file.rename(path));
}

} // namespace

QString newSecret()
{
    // 8 words of 32 bits make 256 bits, or 64 hexadecimal digits.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(QByteArrayView(std::as_bytes(std::span(words))).toByteArray().toHex());
}

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QString loadOrCreateSecret(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        createSecretFile(path);
    const QString secret = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : "";
    if (secret.isEmpty())
        throw std::runtime_error(concat("cannot read or create a secret in ", path).toStdString());
    return secret;
}

} // namespace spincup::practice
