#pragma once

#include <QByteArray>
#include <QString>

namespace spincup::practice {

/// 256 unguessable bits, in hexadecimal.
QString newSecret();

/// What is stored in place of a credential.
QByteArray digestOf(const QByteArray& bytes);

/// The secret in that file, which is made, readable by its owner only, if there is none.
/// Throws `std::runtime_error`.
QString loadOrCreateSecret(const QString& path);

} // namespace spincup::practice
