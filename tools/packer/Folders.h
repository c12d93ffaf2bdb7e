#pragma once

#include <QDir>

#include <stdexcept>

namespace spincup::packer {

/// A fault in a source, told so that its author can mend it.
class ArtError : public std::runtime_error {
public:
    explicit ArtError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Folders {
    /// The sources.
    QDir art;
    /// The application's folder, which receives the results.
    QDir output;
    /// Rendered pictures by the digest of their SVG, so that only what has changed is drawn again.
    QDir cache;
};

QByteArray readFile(const QString& path);
/// Makes the folders on the way, and replaces the file in one step.
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace spincup::packer
